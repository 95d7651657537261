#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiBuilder.h"

namespace Engine {
class Scene;
}

// The builders the game's scenes and templates use for their UI, and the
// game's own look.
namespace UiKit {

// The outline colour of the game's art and text.
constexpr Engine::Color InkColor = Engine::Color::FromRGBA8(0x2a, 0x1f, 0x3d);

// Where a rectangle is anchored (and pivoted) in its parent; a builder
// brings them in with `using namespace UiKit::Anchors;`.
namespace Anchors {
constexpr Engine::Vector2 Centre{0.5f, 0.5f};
constexpr Engine::Vector2 TopLeft{0, 1};
constexpr Engine::Vector2 TopCentre{0.5f, 1};
constexpr Engine::Vector2 TopRight{1, 1};
constexpr Engine::Vector2 MiddleRight{1, 0.5f};
constexpr Engine::Vector2 BottomCentre{0.5f, 0};
}  // namespace Anchors

using Engine::UiBuilder::AddCanvas;
using Engine::UiBuilder::AddImage;
using Engine::UiBuilder::AddLabel;
using Engine::UiBuilder::AddRect;
using Engine::UiBuilder::AddStretched;

// A canvas that is a root object of the scene, drawn at `sortingOrder`.
Engine::SceneObject& AddCanvas(Engine::Scene& scene, const std::string& name, int sortingOrder);
// The child of `canvas` that its SafeCanvasRoot keeps inside the screen's safe
// area: what must stay clear of a notch or rounded corners goes in it.
Engine::SceneObject& AddSafeArea(Engine::SceneObject& canvas);

}  // namespace UiKit
