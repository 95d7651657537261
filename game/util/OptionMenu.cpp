/*
 * Keeps the panel, the click catcher and game time in step as the menu opens and closes. Start
 * sets the closed state and subscribes both buttons. Open fades the group in and lets it take
 * clicks on completion, while Close undoes everything at once. pausedTimeScale holds a value just
 * while this menu has stopped time, so ResumePlay may also be called when nothing was paused.
 */
#include "game/util/OptionMenu.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/RequireLinks.h"

void OptionMenu::Awake() {
    RequireLink(btnMenu, "OptionMenu", "btnMenu");
    RequireLink(btnBlocker, "OptionMenu", "btnBlocker");
    RequireLink(btnHome, "OptionMenu", "btnHome");
    RequireLink(group, "OptionMenu", "group");
}

void OptionMenu::Start() {
    SwitchGroupInteractable(false);
    menuSubscription = btnMenu->onClick.Subscribe([this] { SwitchMenu(); });
    blockerSubscription = btnBlocker->onClick.Subscribe([this] { Close(); });
    SetObjectActive(btnHome, isActiveHomeButton);
    SetObjectActive(btnBlocker, false);
}

// Leaving the scene from the open menu (its home button) must not leave the
// next scene frozen.
void OptionMenu::OnDestroy() {
    fadeIn.Kill();
    ResumePlay();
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
    fadeIn.Kill();
    // Ignores the time scale because a pausing menu sets it to 0, which would hold the fade at its
    // start.
    fadeIn = Engine::UiTweens::Fade(*group, 1.f, FadeInSeconds)
                 .SetIgnoreTimeScale(true)
                 .OnComplete([this] { SwitchGroupInteractable(true); });
    if (isPausingPlay) PausePlay();
}

// Closing during the fade-in stops it, or the closed panel would fade back in
// and take clicks.
void OptionMenu::Close() {
    isOpen = false;
    fadeIn.Kill();
    SwitchGroupInteractable(false);
    SetObjectActive(btnBlocker, false);
    ResumePlay();
}

void OptionMenu::PausePlay() {
    // A second Open would otherwise store the 0 set below as the scale to return to, and time
    // would stay stopped.
    if (pausedTimeScale) return;
    pausedTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
}

void OptionMenu::ResumePlay() {
    if (!pausedTimeScale) return;
    Engine::Time::SetTimeScale(*pausedTimeScale);
    pausedTimeScale.reset();
}

void OptionMenu::SwitchGroupInteractable(bool isActive) {
    group->SetAlpha(isActive ? 1.f : 0.f);
    group->SetInteractable(isActive);
    group->SetBlocksRaycasts(isActive);
}

void OptionMenu::SetObjectActive(const Engine::Ref<Engine::Button>& button, bool active) {
    button->Object().SetActive(active);
}
