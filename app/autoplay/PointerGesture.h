#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace AutoPlay {

// The built-in player's finger: presses, moves and releases laid out over
// the coming frames and fed to the input state as the platform's events are.
class PointerGesture {
public:
    // Its own pointer, apart from the mouse and the scripted input's.
    static constexpr std::int64_t PointerId = -3;

    // Press at `at` in frame `frame` and release there a frame later.
    void Tap(Engine::Vector2 at, std::int64_t frame);
    // Press at `from` in frame `frame`, move in a straight line and release at
    // `to` `frames` frames later.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int frames, std::int64_t frame);
    // Feeds what falls due in `frame`; call it at the start of every frame.
    void Feed(Engine::InputState& input, std::int64_t frame);
    // A gesture is under way: the finger is down or about to be.
    bool IsBusy() const { return !events_.empty(); }

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        std::int64_t frame;
        Kind kind;
        Engine::Vector2 at;
    };

    std::vector<Event> events_;  // in frame order
};

}  // namespace AutoPlay
