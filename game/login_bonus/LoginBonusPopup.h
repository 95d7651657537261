#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/login_bonus/Element.h"

namespace Data::Master {
class SkinMaster;
}

namespace LoginBonus {

// The daily login bonus: once per calendar day it shows the week of seven
// day cells, waits a moment, grants today's coins and the login-day skins,
// saves, and marks today's cell, and shows the skins the day unlocked. Its
// close button works only after the grant.
class LoginBonusPopup : public Engine::Component {
public:
    static constexpr int ElementCount = 7;  // the days of the week of bonuses
    static constexpr float FadeInSeconds = 0.25f;
    static constexpr float GrantDelaySeconds = 1.25f;
    static constexpr const char* LoginBonusMasterPath = "Data/LoginBonusMaster";
    static constexpr const char* SkinMasterPath = "Data/SkinMaster";

    // Editor-set.
    Engine::Template loginBonusElement;  // a day cell, with an Element on its root
    Engine::Ref<Engine::RectTransform> elementRoot;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::SceneObject> unlockedSkinRow;     // shown when the day unlocked skins
    std::vector<Engine::Ref<Engine::Image>> unlockedSkinImages;  // their thumbnails, as many as fit

    // The day cells in day order.
    const std::vector<Engine::Ref<Element>>& Elements() const { return elements; }
    // Shown and holding back the input behind it.
    bool IsOpen() const;

    // The title screen's call when it starts: UpdateLoginTime.
    void Open();
    // Shows the popup and starts the bonus when today's is still due.
    void UpdateLoginTime();
    Engine::Routine UpdateLoginTimeRoutine();
    // Hides the popup at once.
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateElements();
    // The cell of today: the days counted so far, the week starting again after seven.
    static int TodayIndex(int loginBonusCount);
    void SetCloseButtonEnabled(bool isEnabled);
    void ShowUnlockedSkins(const std::vector<int>& skinIds, const Data::Master::SkinMaster& skinMaster);

    std::vector<Engine::Ref<Element>> elements;
    Engine::Tween fadeIn;
    Engine::Subscription closeSubscription;
};

}  // namespace LoginBonus
