/*
 * Turns one SDL mouse or finger event into a pointer down, move or up on the InputState, with its
 * position passed through the letterbox first. The left mouse button and mouse motion share one
 * fixed pointer id, while a finger's id comes from FingerPointerId. Nothing is kept between calls,
 * and other event types are ignored.
 */
#include "engine/render/SdlInputMapper.h"

#include <SDL.h>

#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

namespace Engine {

std::int64_t SdlInputMapper::FingerPointerId(std::int64_t fingerId) {
    // Clearing the sign bit keeps the id between 0 and the largest int64: a finger id of -1
    // becomes that maximum.
    return fingerId & std::numeric_limits<std::int64_t>::max();
}

void SdlInputMapper::Handle(const SDL_Event& event, const Letterbox& fit, Vector2 windowSize, InputState& input) {
    auto mouseAt = [&](int x, int y) { return fit.ToContent({static_cast<float>(x), static_cast<float>(y)}); };
    // SDL gives fingers as fractions of the window: x 0.25 in a window 800 wide is 200 before the
    // letterbox is applied.
    auto fingerAt = [&](float x, float y) { return fit.ToContent({x * windowSize.x, y * windowSize.y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(InputState::kMouseId, mouseAt(button.x, button.y));
            else
                input.PointerUp(InputState::kMouseId, mouseAt(button.x, button.y));
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input.PointerMove(InputState::kMouseId, mouseAt(event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID) return;
            const std::int64_t id = FingerPointerId(finger.fingerId);
            const Vector2 at = fingerAt(finger.x, finger.y);
            if (event.type == SDL_FINGERDOWN)
                input.PointerDown(id, at);
            else if (event.type == SDL_FINGERMOTION)
                input.PointerMove(id, at);
            else
                input.PointerUp(id, at);
            return;
        }
        default:
            return;
    }
}

}  // namespace Engine
