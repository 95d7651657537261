#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace Engine

// Small builders for the UI of scenes and templates, so that a scene reads
// like an inspector: where each thing sits, what it shows.
namespace UiKit {

// The outline colour of the game's art and text.
constexpr Engine::Color InkColor = Engine::Color::FromRGBA8(0x2a, 0x1f, 0x3d);

// A screen-space canvas drawn at `sortingOrder` (higher is on top).
Engine::SceneObject& AddCanvas(Engine::SceneObject& parent, const std::string& name, int sortingOrder);
// A rectangle anchored (and pivoted) at `anchor` of its parent, offset by `position`.
Engine::SceneObject& AddRect(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 anchor,
                             Engine::Vector2 position, Engine::Vector2 size);
// A rectangle filling its parent.
Engine::SceneObject& AddStretched(Engine::SceneObject& parent, const std::string& name);
// The sprite at `spritePath` over the object's rectangle.
Engine::Image& AddImage(Engine::SceneObject& object, const std::string& spritePath);
Engine::Label& AddLabel(Engine::SceneObject& object, const std::string& text, float fontSize);

}  // namespace UiKit
