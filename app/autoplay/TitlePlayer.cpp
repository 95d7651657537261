/*
 * Makes at most one tap a frame, in a fixed order: login bonus, present, skins, play. A stage that
 * applies but has not tapped yet returns early, so the later ones wait for it. The skins decision
 * lasts one visit, while the visited flag outlives it, since OnEnter clears only the decision.
 */
#include "app/autoplay/TitlePlayer.h"

#include "app/autoplay/AutoPlayRecord.h"
#include "engine/core/Runtime.h"
#include "game/login_bonus/LoginBonusPopup.h"
#include "game/title/IsNewIcon.h"
#include "game/title/PresentButton.h"

namespace AutoPlay {
namespace {
constexpr int kLookMinFrames = 30;
constexpr int kLookMaxFrames = 60;
}  // namespace

void TitlePlayer::OnEnter(PlayContext& context) {
    wantsSkins_.reset();
    Rest(context, kLookMinFrames, kLookMaxFrames);
}

void TitlePlayer::Step(PlayContext& context) {
    if (IsResting(context)) return;
    // The popup's close button works only once the day's bonus is granted.
    if (TapWhenNoticed(context, "btnClose")) {
        context.Record().AddLoginBonus();
        context.Say("takes the login bonus and closes it");
        return;
    }
    // An open popup whose close tap has not come yet holds back the buttons below.
    const auto* popup = Engine::FindObjectOfType<LoginBonus::LoginBonusPopup>();
    if (popup && popup->IsOpen()) return;

    const auto* present = Engine::FindObjectOfType<Title::PresentButton>();
    if (present && present->IsReceivable()) {
        if (TapWhenNoticed(context, "btnPresent")) {
            context.Record().AddPresent();
            context.Say("takes the present");
        }
        return;
    }
    if (WantsSkins(context)) {
        if (TapWhenNoticed(context, "btnSkin")) {
            context.Say("goes to the skins");
            // Kept across the trip, so that coming back from the skins leads on to a play, not to
            // another draw.
            hasVisitedSkins_ = true;
            Rest(context, LeavingFrames, LeavingFrames);
        }
        return;
    }
    if (TapWhenNoticed(context, "btnPlay")) {
        context.Say("starts a play");
        hasVisitedSkins_ = false;
        Rest(context, LeavingFrames, LeavingFrames);
    }
}

// Decided once a visit, when the screen has settled.
bool TitlePlayer::WantsSkins(PlayContext& context) {
    if (hasVisitedSkins_) return false;
    // The draw is stored because Step asks again each frame until the tap lands: a fresh 0.1
    // chance every frame would soon come true.
    if (!wantsSkins_) {
        const auto* newIcon = Engine::FindObjectOfType<Title::IsNewIcon>();
        const bool isNewSkinWaiting = newIcon && newIcon->IsShown();
        wantsSkins_ = context.Chance(isNewSkinWaiting ? SkinVisitChanceWithNewSkin : SkinVisitChance);
    }
    return *wantsSkins_;
}

}  // namespace AutoPlay
