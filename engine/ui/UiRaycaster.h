#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Button;
class SceneObject;
struct UiNode;

struct UiHit {
    SceneObject* object = nullptr;  // the graphic that caught the press
    Button* receiver = nullptr;     // the button it belongs to, if any
};

// Finds what a press at a screen point lands on: the topmost enabled graphic
// that is a raycast target (transparent ones too) inside groups that block
// raycasts; canvases by sorting order, later drawn objects on top.
class UiRaycaster {
public:
    static std::optional<UiHit> Raycast(Vector2 screen);
    static std::optional<UiHit> Raycast(const std::vector<UiNode>& nodes, Vector2 screen);
    // The nearest enabled button on the object or above it.
    static Button* ReceiverOf(const SceneObject& object);
};

}  // namespace Engine
