/*
 * Shows the week's cells when a login bonus is due and grants it after a short delay. Awake builds
 * the cells and leaves the popup hidden with its close button off. Open leads to UpdateLoginTime,
 * which does nothing unless a bonus is due, and otherwise fades the popup in and starts the
 * routine. The routine loads the tables, fills the cells, waits, grants and saves, and only then
 * plays the effects and enables the button. The canvas group's raycast flag doubles as the open
 * state.
 */
#include "game/login_bonus/LoginBonusPopup.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"
#include "game/data/master/LoginBonusMaster.h"
#include "game/data/master/MasterDataManager.h"
#include "game/data/master/SkinMaster.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/RequireLinks.h"
#include "game/shell/AudioManager.h"

namespace LoginBonus {

using Data::Master::LoginBonusMaster;
using Data::Master::SkinMaster;

void LoginBonusPopup::Awake() {
    RequireLink(canvasGroup, "LoginBonusPopup", "canvasGroup");
    RequireLink(btnClose, "LoginBonusPopup", "btnClose");
    RequireLink(elementRoot, "LoginBonusPopup", "elementRoot");
    RequireLink(loginBonusElement, "LoginBonusPopup", "loginBonusElement");
    RequireLink(unlockedSkinRow, "LoginBonusPopup", "unlockedSkinRow");
    RequireLink(unlockedSkinImages, "LoginBonusPopup", "unlockedSkinImages");
    unlockedSkinRow->SetActive(false);
    Close();
    closeSubscription = btnClose->onClick.Subscribe([this] { Close(); });
    // Stays off until the routine has saved the grant, so a player cannot dismiss the popup during
    // the delay.
    SetCloseButtonEnabled(false);
    CreateElements();
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSe(AudioManager::SeName::Login_Bonus);
}

void LoginBonusPopup::OnDestroy() {
    fadeIn.Kill();
}

// A cell without an Element is logged and left out, so `elements` can be shorter than
// ElementCount; loops over it go by its own size.
void LoginBonusPopup::CreateElements() {
    for (int i = 0; i < ElementCount; ++i) {
        Engine::SceneObject& cell = Engine::Instantiate(loginBonusElement, &elementRoot->Object());
        Element* element = cell.GetComponent<Element>();
        if (!element) {
            Engine::Log::Error("The login bonus day cell \"" + cell.Name() + "\" has no Element");
            continue;
        }
        elements.emplace_back(element);
    }
}

bool LoginBonusPopup::IsOpen() const {
    // Set as soon as the popup opens, so this is already true while the fade is still running.
    return canvasGroup->BlocksRaycasts();
}

void LoginBonusPopup::Open() { UpdateLoginTime(); }

void LoginBonusPopup::UpdateLoginTime() {
    PlayerDataManager& player = PlayerDataManager::Instance();
    player.HoldClockSetBack();
    if (!player.IsAcquirebleLoginBonus()) return;
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
    // Two fades must not drive the same alpha. The new one takes 0.25 s and the routine's delay
    // 1.25 s, so the popup is fully visible before the grant.
    fadeIn.Kill();
    fadeIn = Engine::UiTweens::Fade(*canvasGroup, 1.f, FadeInSeconds).SetEase(Engine::Ease::Linear);
    StartRoutine(UpdateLoginTimeRoutine());
}

Engine::Routine LoginBonusPopup::UpdateLoginTimeRoutine() {
    MasterDataManager& masters = MasterDataManager::Instance();
    std::shared_ptr<LoginBonusMaster> bonusMaster = masters.Load<LoginBonusMaster>(LoginBonusMasterPath, true);
    std::shared_ptr<SkinMaster> skinMaster = masters.Load<SkinMaster>(SkinMasterPath, true);
    if (!bonusMaster || !skinMaster) {
        // Granting without the tables would count the day for nothing: the bonus stays due.
        Engine::Log::Error("The login bonus cannot be granted without its tables; it stays due");
        // The popup is already blocking input and its close button is off, so without this the
        // player would be stuck behind it.
        Close();
        co_return;
    }

    // Worked out once, before ProgressLastLoginTime, so the cell that is marked and the coins that
    // are granted belong to the same day.
    const int todayIndex = TodayIndex(PlayerDataManager::Instance().LoginBonusCount());
    Engine::Ref<Element> todayElement;
    // The days before today's in this week were taken on earlier visits.
    for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
        elements[i]->Initialize(i + 1, bonusMaster->GetBonusCoin(i));
        // With index 2 the cells for days 1 and 2 are checked now, and day 3 waits for its
        // animation after the grant.
        if (i < todayIndex) elements[i]->ShowAcquired();
        if (i == todayIndex) todayElement = elements[i];
    }

    co_await Engine::WaitForSeconds(GrantDelaySeconds);

    // The grant is made and saved within this one frame: leaving earlier grants nothing.
    PlayerDataManager& player = PlayerDataManager::Instance();
    const int bonus = bonusMaster->GetBonusCoin(todayIndex);
    player.ProgressLastLoginTime();
    player.AddCoin(bonus);
    std::vector<int> unlocked = skinMaster->FetchAllAchieveSkinIds(SkinMaster::Condition::DayCount,
                                                                   player.LoginBonusCount(), &player.AcquiredSkinIds());
    // A skin reached on an earlier day and still waiting to be seen is no news today.
    std::vector<int> shown;
    std::copy_if(unlocked.begin(), unlocked.end(), std::back_inserter(shown),
                 [&player](int id) { return !player.IsNewSkinId(id); });
    // Merged only after `shown` is picked, since today's skins would otherwise count as already
    // waiting and none would be shown. The full list goes in, not just the part on display.
    player.MergeNewSkinIds(unlocked);
    player.Save();

    if (Element* today = todayElement.Get()) today->PlayAcquireAnimation();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySe(AudioManager::SeName::Login_Bonus);
    ShowUnlockedSkins(shown, *skinMaster);
    SetCloseButtonEnabled(true);
}

// The first few, when more were unlocked than the row holds. Each thumbnail
// sits in a frame of its own, which goes with it.
void LoginBonusPopup::ShowUnlockedSkins(const std::vector<int>& skinIds, const SkinMaster& skinMaster) {
    unlockedSkinRow->SetActive(!skinIds.empty());
    for (std::size_t i = 0; i < unlockedSkinImages.size(); ++i) {
        Engine::Image& thumbnail = *unlockedSkinImages[i];
        // A thumbnail without a parent serves as its own frame.
        Engine::SceneObject& frame = thumbnail.Object().Parent() ? *thumbnail.Object().Parent() : thumbnail.Object();
        // Slots beyond the list are switched off: with three slots, two skins light the first two,
        // and five skins show only the first three.
        frame.SetActive(i < skinIds.size());
        if (i < skinIds.size()) thumbnail.SetSprite(skinMaster.GetThumbnailSprite(skinIds[i]));
    }
}

void LoginBonusPopup::Close() {
    // A fade still running would raise the alpha again after it is set to 0.
    fadeIn.Kill();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
}

// Counts 0 to 6 map to themselves, 7 starts again at 0, and 9 gives 2, the third cell. A negative
// count would otherwise come back as an index before the first cell.
int LoginBonusPopup::TodayIndex(int loginBonusCount) {
    if (loginBonusCount < 0) {
        Engine::Log::Error("The stored login day count " + std::to_string(loginBonusCount) +
                           " is negative; the week starts at day 1");
        return 0;
    }
    return loginBonusCount < ElementCount ? loginBonusCount : loginBonusCount % ElementCount;
}

void LoginBonusPopup::SetCloseButtonEnabled(bool isEnabled) {
    btnClose->SetEnabled(isEnabled);
}

}  // namespace LoginBonus
