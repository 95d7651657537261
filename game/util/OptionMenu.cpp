#include "game/util/OptionMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTweens.h"

void OptionMenu::Start() {
    SwitchGroupInteractable(false);
    if (Engine::Button* menu = btnMenu.Get()) menuSubscription = menu->onClick.Subscribe([this] { SwitchMenu(); });
    if (Engine::Button* blocker = btnBlocker.Get()) blockerSubscription = blocker->onClick.Subscribe([this] { Close(); });
    SetObjectActive(btnHome, isActiveHomeButton);
    SetObjectActive(btnBlocker, false);
}

void OptionMenu::OnDestroy() {
    fadeIn.Kill();
}

void OptionMenu::SwitchMenu() {
    if (isOpen)
        Close();
    else
        Open();
}

void OptionMenu::Open() {
    isOpen = true;
    SetObjectActive(btnBlocker, true);
    Engine::CanvasGroup* panel = group.Get();
    if (!panel) return;
    fadeIn.Kill();
    fadeIn = Engine::UiTweens::Fade(*panel, 1.f, FadeInSeconds).OnComplete([this] { SwitchGroupInteractable(true); });
}

// Closing during the fade-in stops it, or the closed panel would fade back in
// and take clicks.
void OptionMenu::Close() {
    isOpen = false;
    fadeIn.Kill();
    SwitchGroupInteractable(false);
    SetObjectActive(btnBlocker, false);
}

void OptionMenu::SwitchGroupInteractable(bool isActive) {
    Engine::CanvasGroup* panel = group.Get();
    if (!panel) return;
    panel->SetAlpha(isActive ? 1.f : 0.f);
    panel->SetInteractable(isActive);
    panel->SetBlocksRaycasts(isActive);
}

void OptionMenu::SetObjectActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (Engine::Button* target = button.Get()) target->Object().SetActive(active);
}
