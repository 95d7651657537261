/*
 * Builds the option menu under a given root: a press catcher, a titled panel with a row of
 * buttons, and the menu button. Each helper adds one part and returns what the next step or the
 * OptionMenu component needs, and Build stores those references. Create wraps Build in a template
 * for callers that make the menu later.
 */
#include "game/scenes/OptionMenuTemplate.h"

#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ButtonFactory.h"
#include "game/scenes/UiKit.h"
#include "game/text/Texts.h"
#include "game/util/AudioSwitchButton.h"
#include "game/util/VibrationSwitchButton.h"

namespace {

using namespace UiKit::Anchors;

// The top right corner belongs to the coin display.
constexpr Engine::Vector2 MenuButtonPosition{110, -110};
// popup_frame_small at 70%; its blue header takes the top 105 units.
constexpr Engine::Vector2 PanelSize{630, 490};
// Serves both as the title's height and as the cut from the button row, so that the two meet
// without overlapping.
constexpr float PanelHeaderHeight = 105;
constexpr float TitleFontSize = 56;
constexpr float TitleOutlineWidth = 5;
constexpr float ButtonSpacing = 40;

// Invisible, or dimming a paused play, and catching presses either way.
Engine::Button& CreateBlocker(Engine::SceneObject& root, bool isPausingPlay) {
    // Stretched over the root, so that presses beside the panel land here and not on the screen
    // behind.
    Engine::SceneObject& blocker = UiKit::AddStretched(root, "btnBlocker");
    auto& image = blocker.AddComponent<Engine::Image>();
    image.SetColor(isPausingPlay ? OptionMenuTemplate::PlayDimmerColor : Engine::Color::Clear());
    Engine::Button& button = blocker.AddComponent<Engine::Button>();
    ButtonFactory::WithClickSound(button);  // closing the menu answers like any button
    return button;
}

Engine::CanvasGroup& CreatePanel(Engine::SceneObject& root) {
    Engine::SceneObject& panel = UiKit::AddRect(root, "Panel", Centre, {0, 0}, PanelSize);
    // Unlike the display-only pictures elsewhere, this one stays a raycast target: a press between
    // the buttons stops at the panel and does not reach the blocker beneath.
    UiKit::AddImage(panel, "UI/popup_frame_small");
    Engine::SceneObject& title = UiKit::AddRect(panel, "Title", TopCentre, {0, 0}, {PanelSize.x, PanelHeaderHeight});
    UiKit::AddLabel(title, Texts::Get("option.title"), TitleFontSize).SetOutline(TitleOutlineWidth, UiKit::InkColor);
    // The group sits on the panel, so what is done through it affects the title and the buttons
    // but neither the blocker nor the menu button.
    return panel.AddComponent<Engine::CanvasGroup>();
}

// The buttons in a row below the header, centred whether or not the home button shows.
Engine::SceneObject& CreateButtonRow(Engine::SceneObject& panel) {
    Engine::SceneObject& row = UiKit::AddStretched(panel, "Buttons");
    auto* rect = row.GetComponent<Engine::RectTransform>();
    // A stretched rectangle's size is its parent's plus the size delta, here 490 - 105 = 385 high.
    // With the pivot at the bottom the whole cut comes off the top, under the header; a centred
    // pivot would take 52.5 from each end.
    rect->SetPivot(BottomCentre);
    rect->SetSizeDelta({0, -PanelHeaderHeight});
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(ButtonSpacing);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    return row;
}

// Works for a component that has the fields imgIcon, spOn and spOff.
template <class Switch>
void CreateSwitch(Engine::SceneObject& row, const char* name, const char* onPath, const char* offPath) {
    // The button starts with the "on" picture. Its anchor and position have no lasting effect,
    // since the row's layout group places its children.
    Engine::Button& button = ButtonFactory::CreateIconButton(row, name, onPath, Centre, {0, 0});
    auto& switchButton = button.Object().AddComponent<Switch>();
    switchButton.imgIcon = ButtonFactory::IconOf(button);
    switchButton.spOn = Engine::Assets::LoadSprite(onPath);
    switchButton.spOff = Engine::Assets::LoadSprite(offPath);
}

}  // namespace

Engine::Template OptionMenuTemplate::Create(bool isActiveHomeButton, bool isPausingPlay) {
    // Copies both flags into the lambda, so that the template can be built after this call has
    // returned.
    return {Name, [=](Engine::SceneObject& root) { Build(root, isActiveHomeButton, isPausingPlay); }};
}

OptionMenu& OptionMenuTemplate::Build(Engine::SceneObject& root, bool isActiveHomeButton, bool isPausingPlay) {
    // The root must span its parent: the blocker covers only the root's area, and the menu button
    // is placed from the root's top left corner.
    root.AddComponent<Engine::RectTransform>().SetStretch();
    auto& menu = root.AddComponent<OptionMenu>();
    menu.isActiveHomeButton = isActiveHomeButton;
    menu.isPausingPlay = isPausingPlay;
    // Drawn in this order: the catcher under the panel, the menu button above both.
    menu.btnBlocker = &CreateBlocker(root, isPausingPlay);
    Engine::CanvasGroup& group = CreatePanel(root);
    menu.group = &group;

    Engine::SceneObject& row = CreateButtonRow(group.Object());
    CreateSwitch<Util::AudioSwitchButton>(row, "btnAudio", "UI/icon_sound_on", "UI/icon_sound_off");
    CreateSwitch<Util::VibrationSwitchButton>(row, "btnVibration", "UI/icon_vibration_on", "UI/icon_vibration_off");
    // Made whatever isActiveHomeButton says; the flag is only stored on the menu, so showing or
    // hiding this button is left to OptionMenu.
    Util::SceneChangeButton& home = ButtonFactory::CreateSceneChangeIconButton(
        row, "btnHome", "UI/icon_home", SceneManager::SceneNames::Title, Centre, {0, 0});
    menu.btnHome = home.Object().GetComponent<Engine::Button>();

    menu.btnMenu = &ButtonFactory::CreateIconButton(root, "btnMenu", "UI/icon_menu", TopLeft, MenuButtonPosition);
    return menu;
}
