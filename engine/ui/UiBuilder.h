#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Image;
class Label;
class SceneObject;

// Small builders for UI written in code, so that a scene or an overlay reads
// like an inspector: where each thing sits, what it shows.
namespace UiBuilder {

// A screen-space canvas drawn at `sortingOrder` (higher is on top).
SceneObject& AddCanvas(SceneObject& parent, const std::string& name, int sortingOrder);
// A rectangle anchored (and pivoted) at `anchor` of its parent, offset by `position`.
SceneObject& AddRect(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A rectangle filling its parent.
SceneObject& AddStretched(SceneObject& parent, const std::string& name);
// The sprite at `spritePath` over the object's rectangle.
Image& AddImage(SceneObject& object, const std::string& spritePath);
Label& AddLabel(SceneObject& object, const std::string& text, float fontSize);

}  // namespace UiBuilder
}  // namespace Engine
