#pragma once
#include "engine/render/Affine2D.h"

namespace Engine {

class Painter;
class TextCache;
class SweepEffect;
class Camera;

// What every drawable gets while a frame is drawn.
struct FrameContext {
    const Painter& painter;
    TextCache& text;
    SweepEffect& sweep;
    const Camera* camera;   // none: the world is not drawn
    Affine2D worldToScreen;  // the camera's view
};

}  // namespace Engine
