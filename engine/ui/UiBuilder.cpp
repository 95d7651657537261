/*
 * Creates child objects and gives them the components a piece of UI needs, returning a reference
 * so the caller can go on setting it up. AddCanvas, AddRect and AddStretched make objects;
 * AddImage and AddLabel add a graphic to an existing one.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UiBuilder {

SceneObject& AddCanvas(SceneObject& parent, const std::string& name, int sortingOrder) {
    SceneObject& canvas = parent.CreateChild(name);
    canvas.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return canvas;
}

SceneObject& AddRect(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchor(anchor);
    // With the pivot at the anchor's fraction, an anchor of (1, 1) and a position of (-20, -20)
    // leave the upper right corner 20 units inside the parent's.
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

SceneObject& AddStretched(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>().SetStretch();
    return object;
}

Image& AddImage(SceneObject& object, const std::string& spritePath) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Assets::LoadSprite(spritePath));
    return image;
}

Label& AddLabel(SceneObject& object, const std::string& text, float fontSize) {
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    return label;
}

}  // namespace Engine::UiBuilder
