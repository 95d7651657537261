#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

// The option menu: a panel that the menu button opens and closes. While it is
// open a full-screen click catcher behind the panel closes it on a click
// anywhere outside. The panel fades in over 0.1 s and takes clicks only
// after that; it disappears at once. A menu over a play pauses it while it
// is open: game time stands still, and the menu's own fade runs by real time.
class OptionMenu : public Engine::Component {
public:
    static constexpr float FadeInSeconds = 0.1f;

    // Editor-set.
    Engine::Ref<Engine::Button> btnMenu;
    Engine::Ref<Engine::Button> btnBlocker;
    Engine::Ref<Engine::Button> btnHome;
    Engine::Ref<Engine::CanvasGroup> group;
    bool isActiveHomeButton = false;
    bool isPausingPlay = false;

    bool IsOpen() const { return isOpen; }
    // Game time stands still because of this menu.
    bool IsPausingPlay() const { return pausedTimeScale.has_value(); }

    void SwitchMenu();
    void Open();
    void Close();
    void SwitchGroupInteractable(bool isActive);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SetObjectActive(const Engine::Ref<Engine::Button>& button, bool active);
    void PausePlay();
    void ResumePlay();

    bool isOpen = false;
    std::optional<float> pausedTimeScale;  // the time scale to return to
    Engine::Tween fadeIn;
    Engine::Subscription menuSubscription, blockerSubscription;
};
