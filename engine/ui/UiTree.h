#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

// One active object of a canvas as it is laid out this frame.
struct UiNode {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;  // its enabled graphic, if any
    Rect rect;                   // its rectangle in its own space (pivot at the origin), canvas units
    Affine2D toScreen;           // own space to screen pixels
    GroupState group;            // what its canvas groups allow it
    float canvasScale = 1;       // screen pixels per canvas unit

    Vector2 ScreenCentre() const;
    bool Contains(Vector2 screen) const;
};

// Lays out the canvases' objects: layout groups arrange their children, every
// rectangle is resolved against its parent's, and the objects come out in
// drawing order (parents before children, later siblings on top). The
// renderer draws this list; raycasts and queries walk it backwards.
class UiTree {
public:
    static void Collect(Canvas& canvas, std::vector<UiNode>& out);
    // Every canvas's nodes, bottom canvas first.
    static std::vector<UiNode> CollectAll();
};

}  // namespace Engine
