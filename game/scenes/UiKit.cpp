#include "game/scenes/UiKit.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace UiKit {

Engine::SceneObject& AddCanvas(Engine::SceneObject& parent, const std::string& name, int sortingOrder) {
    Engine::SceneObject& canvas = parent.CreateChild(name);
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return canvas;
}

Engine::SceneObject& AddRect(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 anchor,
                             Engine::Vector2 position, Engine::Vector2 size) {
    Engine::SceneObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchor(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::SceneObject& AddStretched(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.AddComponent<Engine::RectTransform>().SetStretch();
    return object;
}

Engine::Image& AddImage(Engine::SceneObject& object, const std::string& spritePath) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(Engine::Assets::LoadSprite(spritePath));
    return image;
}

Engine::Label& AddLabel(Engine::SceneObject& object, const std::string& text, float fontSize) {
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    return label;
}

}  // namespace UiKit
