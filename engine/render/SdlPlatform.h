#pragma once
#include <memory>

#include "engine/core/Runtime.h"

union SDL_Event;

namespace Engine {

class GameWindow;

// The desktop platform: SDL's events for a window. Pointers are mapped into
// the game screen through the window's letterbox; a minimised or unfocused
// window pauses the app and lets go of every pointer; F11 switches
// fullscreen; closing the window quits.
class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(std::shared_ptr<GameWindow> window);

    bool PumpEvents(InputState& input) override;
    bool IsPaused() const override { return isMinimised_ || isFocusLost_; }
    double Seconds() const override;

private:
    // False when the event asks to quit.
    bool Handle(const SDL_Event& event, InputState& input);

    std::shared_ptr<GameWindow> window_;
    bool isMinimised_ = false;
    bool isFocusLost_ = false;
};

}  // namespace Engine
