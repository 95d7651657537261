#pragma once
#include <cstdint>

#include "engine/core/Runtime.h"

union SDL_Event;
struct EmscriptenVisibilityChangeEvent;

// The browser's platform: SDL's mouse and touch events on the page's canvas,
// mapped into the game screen through the same letterbox and pointer path as
// the desktop. A hidden tab pauses the app, lets go of every pointer, and its
// time away never counts; a page never quits by itself. In fixed-step mode
// (the automated checks) every frame counts exactly 1/60 s, as a headless
// run's does, so a scripted run repeats.
class WebPlatform : public Engine::Platform {
public:
    explicit WebPlatform(bool isFixedStep);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool PumpEvents(Engine::InputState& input) override;
    bool IsPaused() const override { return isHidden_; }
    double Seconds() const override;

private:
    static int OnVisibilityChange(int eventType, const EmscriptenVisibilityChangeEvent* event, void* platform);
    void SetHidden(bool isHidden);
    double WallSeconds() const;
    void Map(const SDL_Event& event, Engine::InputState& input) const;

    bool isFixedStep_;
    bool isHidden_ = false;
    bool isReleasePending_ = false;
    double hiddenSince_ = 0;
    double hiddenTotal_ = 0;  // wall time spent hidden, left out of Seconds()
    std::int64_t fixedFrames_ = 0;
};
