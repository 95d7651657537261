#pragma once
#include <cstdint>

#include "engine/core/Math.h"

union SDL_Event;

namespace Engine {

class InputState;
class Letterbox;

// SDL's pointer events as the game's pointers, in game screen pixels. SDL
// also reports every touch as a mouse and every mouse as a touch; those
// copies are dropped so that nothing counts twice.
class SdlInputMapper {
public:
    // `fit` maps window coordinates to the game screen; finger positions
    // come normalised to the window of size `windowSize`.
    static void Handle(const SDL_Event& event, const Letterbox& fit, Vector2 windowSize, InputState& input);
    // A finger's pointer id: never the mouse's.
    static std::int64_t FingerPointerId(std::int64_t fingerId);
};

}  // namespace Engine
