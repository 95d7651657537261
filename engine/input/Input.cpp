/*
 * Turns raw pointer events into per-frame touch phases and a single primary pointer, which
 * components read through the static calls at the end. Presses, moves and releases change the
 * state during a frame; BeginFrame then ages it, so it has to run before the next frame's events.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

// Ended touches are dropped before the rest turn Stationary; in the other order a released touch
// would look held again.
void InputState::BeginFrame() {
    primaryDown_ = primaryUp_ = false;
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& touch : touches_) touch.phase = TouchPhase::Stationary;
}

Touch* InputState::FindTouch(std::int64_t id) {
    for (auto& touch : touches_)
        if (touch.id == id && touch.phase != TouchPhase::Ended) return &touch;
    return nullptr;
}

void InputState::PointerDown(std::int64_t id, Vector2 screen) {
    if (FindTouch(id)) return;  // a second press of a held pointer is the same press
    touches_.push_back({id, screen, TouchPhase::Began});
    // Only a press takes the primary role, so when the primary lifts, a finger already down does
    // not inherit it.
    if (!primaryId_.has) {
        primaryId_ = {true, id};
        primaryDown_ = true;
        primaryPosition_ = screen;
    }
}

void InputState::PointerMove(std::int64_t id, Vector2 screen) {
    if (Touch* touch = FindTouch(id)) {
        touch->position = screen;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    }
    // With nothing pressed, only the mouse moves the primary position, as a hover.
    if (primaryId_.has ? primaryId_.id == id : id == kMouseId) primaryPosition_ = screen;
}

void InputState::PointerUp(std::int64_t id, Vector2 screen) {
    Touch* touch = FindTouch(id);
    if (!touch) return;
    touch->position = screen;
    touch->phase = TouchPhase::Ended;
    if (primaryId_.has && primaryId_.id == id) {
        primaryId_ = {};
        primaryUp_ = true;
        primaryPosition_ = screen;
    }
}

void InputState::ReleaseAll() {
    // PointerUp marks touches Ended without erasing them, so this loop stays valid.
    for (auto& touch : touches_)
        if (touch.phase != TouchPhase::Ended) PointerUp(touch.id, touch.position);
}

namespace {
const InputState& Current() {
    static const InputState kNone;
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetInput() : kNone;
}
}  // namespace

bool Input::GetPointerDown() { return Current().PrimaryDown(); }
bool Input::GetPointerUp() { return Current().PrimaryUp(); }
bool Input::GetPointer() { return Current().PrimaryHeld(); }
Vector2 Input::PointerPosition() { return Current().PrimaryPosition(); }
const std::vector<Touch>& Input::Touches() { return Current().Touches(); }

}  // namespace Engine
