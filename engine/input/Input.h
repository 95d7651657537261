#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    std::int64_t id = 0;
    Vector2 position;  // screen pixels, origin at the top left
    TouchPhase phase = TouchPhase::Began;
};

// One pointer model for touch and mouse. The primary pointer is the first
// touch, or the left mouse button when no finger is down. Every source (SDL
// events, a scripted input file, the built-in player) feeds the same calls.
class InputState {
public:
    static constexpr std::int64_t kMouseId = -1;

    void BeginFrame();  // forgets this frame's presses and releases
    void PointerDown(std::int64_t id, Vector2 screen);
    void PointerMove(std::int64_t id, Vector2 screen);
    void PointerUp(std::int64_t id, Vector2 screen);
    void ReleaseAll();  // focus lost: nothing stays held

    bool PrimaryDown() const { return primaryDown_; }
    bool PrimaryUp() const { return primaryUp_; }
    bool PrimaryHeld() const { return primaryId_.has; }
    Vector2 PrimaryPosition() const { return primaryPosition_; }
    const std::vector<Touch>& Touches() const { return touches_; }

private:
    struct OptionalId { bool has = false; std::int64_t id = 0; };
    Touch* FindTouch(std::int64_t id);

    std::vector<Touch> touches_;
    OptionalId primaryId_;
    bool primaryDown_ = false, primaryUp_ = false;
    Vector2 primaryPosition_;
};

// The current frame's input, as components read it.
class Input {
public:
    static bool GetPointerDown();   // the primary pointer was pressed this frame
    static bool GetPointerUp();     // ... released this frame
    static bool GetPointer();       // ... is held
    static Vector2 PointerPosition();
    static const std::vector<Touch>& Touches();
};

}  // namespace Engine
