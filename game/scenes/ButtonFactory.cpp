/*
 * Builds the game's buttons from UiKit parts, in layers: CreateButton makes the base with its
 * press animation and click sound, the icon and label makers add one child on top, and the scene
 * change makers pass the result to LeadTo. The children are found again by name, so "Icon" and
 * "Label" must read the same where they are created and where MakeRoomForMark and IconOf look them
 * up.
 */
#include "game/scenes/ButtonFactory.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiKit.h"
#include "game/util/PressedButtonAnimator.h"
#include "game/shell/PlaySeButton.h"

namespace {

using namespace UiKit::Anchors;

constexpr float LabelOutlineWidth = 5;
constexpr Engine::Vector2 WideButtonSize{480, 150};  // the wide bases' size, for a base that failed to load

Engine::Vector2 SizeOf(const std::shared_ptr<Engine::Sprite>& sprite, Engine::Vector2 fallback) {
    // The sprite's own region gives the size, so a label button takes the proportions of its base
    // image.
    return sprite ? Engine::Vector2{sprite->region.width, sprite->region.height} : fallback;
}

}  // namespace

Engine::Button& ButtonFactory::CreateButton(Engine::SceneObject& parent, const std::string& name,
                                            const std::string& basePath, Engine::Vector2 anchor,
                                            Engine::Vector2 position, Engine::Vector2 size) {
    Engine::SceneObject& object = UiKit::AddRect(parent, name, anchor, position, size);
    // With the pivot in the middle, `position` places the button's centre, whatever its size.
    object.GetComponent<Engine::RectTransform>()->SetPivot(Centre);
    UiKit::AddImage(object, basePath);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<Util::PressedButtonAnimator>();
    WithClickSound(button);
    return button;
}

void ButtonFactory::WithClickSound(Engine::Button& button) {
    button.Object().AddComponent<Util::PlaySeButton>().seName = AudioManager::SeName::Button_Default;
}

Engine::Button& ButtonFactory::CreateIconButton(Engine::SceneObject& parent, const std::string& name,
                                                const std::string& iconPath, Engine::Vector2 anchor,
                                                Engine::Vector2 position) {
    Engine::Button& button = CreateButton(parent, name, RoundBase, anchor, position, RoundSize);
    Engine::SceneObject& icon = UiKit::AddRect(button.Object(), "Icon", Centre, {0, 0}, IconSize);
    UiKit::AddImage(icon, iconPath).SetRaycastTarget(false);  // presses belong to the button
    return button;
}

Engine::Button& ButtonFactory::CreateLabelButton(Engine::SceneObject& parent, const std::string& name,
                                                 const std::string& basePath, const std::string& text,
                                                 Engine::Vector2 anchor, Engine::Vector2 position) {
    // Loaded here only to measure it; CreateButton sets the image from the path.
    const Engine::Vector2 size = SizeOf(Engine::Assets::LoadSprite(basePath), WideButtonSize);
    Engine::Button& button = CreateButton(parent, name, basePath, anchor, position, size);
    Engine::SceneObject& label = UiKit::AddStretched(button.Object(), "Label");
    // On a stretched rect the size delta is relative to the parent, so minus twice the inset
    // leaves one inset free on each side: an inset of 20 in a width of 480 leaves 440.
    label.GetComponent<Engine::RectTransform>()->SetSizeDelta(LabelInset * -2.f);
    UiKit::AddLabel(label, text, LabelFontSize).SetOutline(LabelOutlineWidth, UiKit::InkColor);
    return button;
}

// Needs a button that has a "Label" child, as CreateLabelButton makes. The label then runs from
// markRight, measured from the button's left edge, to one inset before the right edge.
void ButtonFactory::MakeRoomForMark(Engine::Button& button, float markRight) {
    auto* rect = button.Object().Find("Label")->GetComponent<Engine::RectTransform>();
    // Shifting the centre by half the difference of the two margins makes them uneven. For a width
    // of 480, a mark ending at 120 and an inset of 40, the label is 320 wide and moved right by
    // 40, so it spans 120 to 440.
    rect->SetAnchoredPosition({(markRight - LabelInset.x) / 2, 0});
    rect->SetSizeDelta({-(markRight + LabelInset.x), -2 * LabelInset.y});
}

Util::SceneChangeButton& ButtonFactory::CreateSceneChangeIconButton(Engine::SceneObject& parent,
                                                                    const std::string& name,
                                                                    const std::string& iconPath,
                                                                    SceneManager::SceneNames target,
                                                                    Engine::Vector2 anchor, Engine::Vector2 position) {
    return LeadTo(CreateIconButton(parent, name, iconPath, anchor, position), target);
}

Util::SceneChangeButton& ButtonFactory::CreateSceneChangeLabelButton(Engine::SceneObject& parent,
                                                                     const std::string& name,
                                                                     const std::string& basePath,
                                                                     const std::string& text,
                                                                     SceneManager::SceneNames target,
                                                                     Engine::Vector2 anchor, Engine::Vector2 position) {
    return LeadTo(CreateLabelButton(parent, name, basePath, text, anchor, position), target);
}

// Returns the added component rather than the button, which the caller can still reach through the
// component's object.
Util::SceneChangeButton& ButtonFactory::LeadTo(Engine::Button& button, SceneManager::SceneNames target) {
    auto& sceneChange = button.Object().AddComponent<Util::SceneChangeButton>();
    sceneChange.sceneName = target;
    return sceneChange;
}

// Null for a button without an "Icon" child, such as a label button, so callers have to check.
Engine::Image* ButtonFactory::IconOf(const Engine::Button& button) {
    Engine::SceneObject* icon = button.Object().Find("Icon");
    return icon ? icon->GetComponent<Engine::Image>() : nullptr;
}
