#pragma once
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Lane.h"
#include "game/main_game/Prize.h"
#include "game/main_game/PrizeField.h"
#include "game/main_game/Ring.h"
#include "game/main_game/ThrowSettler.h"
#include "game/tutorial/ArrowAnimator.h"
#include "game/tutorial/FingerAnimator.h"
#include "game/util/SceneChangeButton.h"

namespace Tutorial {

// The controller of the tutorial scene: a guided first play on the main
// game's ring and lanes, one prize per lane, only the target shown. The
// player lands the ring on the middle, the front and the back lane's prize
// in turn, shown the swipe by the guides; then the result view offers the
// way out, and leaving through any scene change button finishes the first
// play.
class TutorialManager : public Engine::Component {
public:
    static constexpr float SettleDelay = MainGame::ThrowSettler::SettleDelay;
    static constexpr int TargetNum = 3;
    // A miss is answered with a short word beside the guide, then it fades.
    static constexpr float TryAgainHoldSeconds = 1.0f;
    static constexpr float TryAgainFadeSeconds = 0.3f;

    // Editor-set.
    Engine::Ref<MainGame::Ring> ring;
    Engine::Template prizeTemplate;                // one prize is made on every lane
    std::vector<Engine::Ref<MainGame::Lane>> lanes;  // in index order
    std::vector<Engine::Ref<Util::SceneChangeButton>> sceneChangeButtons;
    Engine::Ref<Engine::SceneObject> resultView;
    Engine::Ref<ArrowAnimator> arrowAnimator;
    Engine::Ref<FingerAnimator> fingerAnimator;
    Engine::Ref<Engine::Label> tryAgainLabel;  // clear until a miss

    int SuccessCount() const { return successCount; }
    bool IsGameEnd() const { return isGameEnd; }
    // The prize whose success trigger fired during the current throw.
    MainGame::Prize* AcquiredPrize() const { return field.AcquiredPrize(); }
    // One per lane, in lane order; a prize's Index is its lane's.
    const std::vector<Engine::Ref<MainGame::Prize>>& Prizes() const { return field.Prizes(); }
    // The Index of the prize shown, or -1 when none is.
    int ShownPrizeIndex() const;

    const char* StateName() const override { return "TutorialManager"; }
    void WriteState(nlohmann::ordered_json& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine StartTutorial();
    void InitializeLane();
    void ReplacePrize(MainGame::Prize& taken);

    void Success();
    void Failure();
    void ShowTryAgain();
    void Refresh();
    void Finish();
    void SwitchActivePrize();
    void SwitchGuideAnimation();

    int successCount = 0;
    bool isGameEnd = false;
    MainGame::PrizeField field;
    MainGame::ThrowSettler throwSettler;
    std::vector<Engine::Subscription> finishSubscriptions;
    Engine::Sequence tryAgain;
};

}  // namespace Tutorial
