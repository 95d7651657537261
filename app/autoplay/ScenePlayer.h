#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "app/autoplay/PlayContext.h"

namespace AutoPlay {

// How the built-in player plays one scene. The player's finger is free
// whenever Step is called; a step starts at most one gesture.
class ScenePlayer {
public:
    // A person takes this long to react to something that appears.
    static constexpr int ReactionMinFrames = 20;
    static constexpr int ReactionMaxFrames = 45;
    // A scene change takes this long: a tap that leaves is not repeated before.
    static constexpr int LeavingFrames = 120;

    virtual ~ScenePlayer() = default;
    // The scene has just become the active one.
    void Enter(PlayContext& context);
    // Every frame, the finger busy or not: what is seen, not done.
    virtual void Observe(PlayContext& /*context*/) {}
    virtual void Step(PlayContext& context) = 0;

protected:
    virtual void OnEnter(PlayContext& context) = 0;
    // Taps the named UI object once a tap has reached it for a moment of
    // reaction; true in the frame of the tap.
    bool TapWhenNoticed(PlayContext& context, const std::string& name);
    // Nothing is done before this frame.
    void Rest(PlayContext& context, int minFrames, int maxFrames);
    bool IsResting(const PlayContext& context) const { return context.Frame() < restUntil_; }

private:
    std::map<std::string, std::int64_t> noticedUntil_;
    std::int64_t restUntil_ = 0;
};

}  // namespace AutoPlay
