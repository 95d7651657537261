/*
 * Plays the tutorial with real swipes and taps: the targets in order, misses, settling times, a
 * target taken in a failed throw, the way out, and the settings switched at the start. Boot has to
 * run before manager or the ring is used; it also hooks into the ring's callbacks, and a record a
 * test needs must be stored before it. ThrowAndSettle returns once the ring waits again, and by
 * then the controller has counted the throw and chosen the target to show.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TutorialFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/scenes/TutorialScene.h"

namespace {

using namespace TutorialTest;
using MainGame::Prize;

class TutorialFlowTest : public TutorialFixture {
protected:
    // Counts the active objects themselves, apart from the manager's index, so that two targets
    // shown at once would be noticed. Empty entries are skipped.
    int ShownPrizeCount() const {
        int shown = 0;
        for (const auto& prize : manager->Prizes())
            if (prize && prize->Object().ActiveSelf()) ++shown;
        return shown;
    }
    // Watching takes 60 * 5 / 4 + 2 = 77 frames, a little over one loop of 75, so both peaks fall
    // inside it. The ring must be waiting meanwhile.
    void ExpectGuides(float arrowHeight, float fingerRise) {
        const GuideReach reach = WatchGuides();
        EXPECT_NEAR(reach.arrowHeight, arrowHeight, 1e-4f);
        EXPECT_NEAR(reach.fingerRise, fingerRise, 1e-4f);
    }
};

TEST_F(TutorialFlowTest, ThreeSuccessesWalkTheTargetsOfLanesOneZeroTwoWithTheirGuidesThenShowTheResult) {
    Boot();
    struct Step {
        Throw aim;
        int shownPrize;
        float arrowHeight;
        float fingerRise;
    };
    // The index of a target is also its lane. Each step expects its own guide lengths, so a guide
    // left over from the target before would fail.
    const Step kSteps[] = {{kMiddleLane, 1, 4.5f, 2.9f}, {kFrontLane, 0, 2.1f, 1.8f}, {kBackLane, 2, 7.5f, 5.0f}};
    int successes = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE("target of lane " + std::to_string(step.shownPrize));
        EXPECT_EQ(manager->ShownPrizeIndex(), step.shownPrize);
        EXPECT_EQ(ShownPrizeCount(), 1);
        EXPECT_FALSE(manager->resultView->ActiveSelf());
        ExpectGuides(step.arrowHeight, step.fingerRise);
        EXPECT_EQ(ThrowAndSettle(step.aim).type, EndType::Success);
        // Raised before the comparison, so the expected counts are 1, 2 and 3.
        EXPECT_EQ(manager->SuccessCount(), ++successes);
    }

    EXPECT_TRUE(manager->IsGameEnd());
    Seconds(0.1f);  // the start routine sees the end in the next frame
    // -1 stands for no target shown.
    EXPECT_EQ(manager->ShownPrizeIndex(), -1);
    EXPECT_EQ(ShownPrizeCount(), 0);
    EXPECT_TRUE(manager->resultView->ActiveSelf());
    EXPECT_FALSE(manager->arrowAnimator->Object().ActiveSelf());
    EXPECT_FALSE(manager->fingerAnimator->Object().ActiveSelf());
    // Stopped as well as hidden: no height, and the finger back at its place.
    EXPECT_EQ(manager->arrowAnimator->Object().GetComponent<Engine::SpriteRenderer>()->Size().y, 0);
    EXPECT_EQ(manager->fingerAnimator->GetTransform().LocalPosition(), Engine::Vector3(TutorialScene::FingerPosition));

    // The result view lies over the field and takes every press: no throw starts under it.
    Perform(Swipe(kBackLane));
    // One second, long enough for a throw to show itself if the press had reached the ring.
    RunFrames(60);
    EXPECT_EQ(manager->ring->MyState(), MainGame::Ring::State::Wait);
    EXPECT_EQ(manager->SuccessCount(), 3);
    EXPECT_TRUE(manager->IsGameEnd());

    Tap("btnTitle");
    // Read before any more frames run by hand, so the save belongs to the tap and does not wait
    // for the title screen.
    EXPECT_TRUE(StoredRecord().isFirstPlayFinished);
    Seconds(1);
    EXPECT_EQ(ActiveSceneName(), "Title");
}

TEST_F(TutorialFlowTest, MissesOfEveryKindKeepTheSameTargetAndGuide) {
    Boot();
    // The front and back lane swipes are good throws at other targets, but misses here, because
    // the middle lane's target is the one shown.
    const Throw kMisses[] = {kFrontLane, kFallShort, kMiddleLaneBesideThePrize, kBackLane};
    EXPECT_EQ(manager->tryAgainLabel->Alpha(), 0.f);
    for (const Throw& miss : kMisses) {
        SCOPED_TRACE("swipe of " + std::to_string(miss.upPixels) + " px");
        EXPECT_NE(ThrowAndSettle(miss).type, EndType::Success);
        EXPECT_EQ(manager->SuccessCount(), 0);
        EXPECT_EQ(manager->ShownPrizeIndex(), 1);
        EXPECT_EQ(ShownPrizeCount(), 1);
        // Checked as soon as the ring is back, while the word is still held at full strength.
        EXPECT_EQ(manager->tryAgainLabel->Alpha(), 1.f) << "a miss is answered at once";
        EXPECT_EQ(manager->tryAgainLabel->Text(), "Try again!");
    }
    ExpectGuides(4.5f, 2.9f);
    // The hold and the fade together, with a tenth of a second to spare.
    Seconds(Tutorial::TutorialManager::TryAgainHoldSeconds + Tutorial::TutorialManager::TryAgainFadeSeconds + 0.1f);
    EXPECT_EQ(manager->tryAgainLabel->Alpha(), 0.f) << "and the word fades";

    EXPECT_EQ(ThrowAndSettle(kMiddleLane).type, EndType::Success);
    // The misses have not moved the order on: the first catch still leads from lane 1 to lane 0.
    EXPECT_EQ(manager->ShownPrizeIndex(), 0);
    EXPECT_EQ(manager->tryAgainLabel->Alpha(), 0.f) << "a catch needs no word";
}

TEST_F(TutorialFlowTest, AForcedFailureIsSettledAtOnceAFailureOrSuccessAfterThreeQuartersOfASecond) {
    Boot();
    struct SettleCase {
        Throw aim;
        EndType type;
        int settleFrames;
        bool isFallingOut = false;  // the ring is not told its miss below the lanes, and falls out of the screen
    };
    // The first two cases make the same swipe and differ only in the miss depth. At 60 frames a
    // second, 45 frames are the three quarters of a second; a forced failure waits for none.
    const SettleCase kCases[] = {{kFallShort, EndType::ForceFailure, 0, true},
                                 {kFallShort, EndType::Failure, 45},
                                 {kFrontLane, EndType::Failure, 45},
                                 {kMiddleLane, EndType::Success, 45}};
    // Kept before the loop, which overwrites the ring's own value.
    const float missDepth = GetRing().missDepth;
    for (const SettleCase& c : kCases) {
        SCOPED_TRACE("swipe of " + std::to_string(c.aim.upPixels) + " px");
        // Set on every pass, since all cases share one ring and the infinite depth of the first
        // must not carry over.
        GetRing().missDepth = c.isFallingOut ? std::numeric_limits<float>::infinity() : missDepth;
        const Outcome outcome = ThrowAndSettle(c.aim);
        EXPECT_EQ(outcome.type, c.type);
        // The frames are counted from outside, so one frame either way is allowed.
        EXPECT_NEAR(outcome.settleFrames, c.settleFrames, 1);
    }
}

// A target's trigger that fires in a throw that still fails (the ring lands
// beside the prize) would leave the target taken and hidden for good.
TEST_F(TutorialFlowTest, ATargetTakenInAFailedThrowIsReplacedByAFreshOneThatCanBeWon) {
    Boot();
    Prize* taken = ShownPrize();
    ASSERT_NE(taken, nullptr);
    // The controller replaces this prize during the throw, so it is reached through a Ref and
    // checked for null before each use, not through the plain pointer.
    const Engine::Ref<Prize> takenRef(taken);
    // Runs right after the controller has armed the field for the falling ring. It fires the
    // target's trigger by hand with the ring's opening, while the ring itself goes on to land
    // beside the prize.
    onArmed = [&] {
        Engine::Collider2D& opening = *GetRing().checkSuccessTrigger->MyCollider();
        if (Prize* prize = takenRef.Get()) prize->successTrigger->TriggerEnterEvent(opening);
    };
    EXPECT_EQ(ThrowAndSettle(kMiddleLaneBesideThePrize).type, EndType::Failure);
    // The lambda holds locals by reference and must not fire in the winning throw below.
    onArmed = nullptr;

    Prize* fresh = ShownPrize();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, takenRef.Get());
    EXPECT_EQ(fresh->Index(), 1);
    // The new prize takes the old one's index and lane, so the list keeps its three entries and
    // the order of targets is unchanged.
    EXPECT_EQ(fresh->LaneIndex(), 1);
    EXPECT_FALSE(fresh->IsAcquired());
    EXPECT_EQ(fresh->TriggerTag(), Data::Model::RealTriggerTag);
    EXPECT_EQ(manager->AcquiredPrize(), nullptr);
    EXPECT_EQ(manager->Prizes().size(), 3u);
    if (Prize* old = takenRef.Get()) {
        EXPECT_FALSE(old->Object().ActiveSelf());
    }
    Seconds(0.1f);
    EXPECT_TRUE(fresh->mySprite->Enabled());

    EXPECT_EQ(ThrowAndSettle(kMiddleLane).type, EndType::Success);
    // One and not two: the failed throw has not been counted although its trigger fired.
    EXPECT_EQ(manager->SuccessCount(), 1);
}

TEST_F(TutorialFlowTest, TheWayOutBeforeTheEndStillFinishesTheFirstPlayAndSaves) {
    Boot();
    // The flag must be off before the tap, or finding it on afterwards would prove nothing.
    ASSERT_FALSE(StoredRecord().isFirstPlayFinished);
    Tap("btnSkip");
    const Data::Model::Player stored = StoredRecord();
    EXPECT_TRUE(stored.isFirstPlayFinished);
    EXPECT_TRUE(stored.isActiveAudio);  // the start's switch is saved with it
    EXPECT_TRUE(stored.isActiveVibrate);
    Seconds(1);
    EXPECT_EQ(ActiveSceneName(), "Title");
}

// The stored sound and vibration settings at the tutorial's start.
struct Settings {
    bool isActiveAudio;
    bool isActiveVibrate;
};

class TutorialStartTest : public TutorialFixture, public ::testing::WithParamInterface<Settings> {};

TEST_P(TutorialStartTest, TheStartSwitchesSoundAndVibrationOverWithoutSavingThem) {
    // The first play is left unfinished, which is what sends the boot into the tutorial.
    Data::Model::Player player;
    player.acquiredSkinIds.assign(PlayerDataManager::FirstSetupSkinIds.begin(),
                                  PlayerDataManager::FirstSetupSkinIds.end());
    player.isActiveAudio = GetParam().isActiveAudio;
    player.isActiveVibrate = GetParam().isActiveVibrate;
    StoreRecord(player);
    Boot();

    // The player data in memory is switched while the record keeps its values: stored as on and
    // off, they read off and on in memory and still on and off in the record.
    EXPECT_EQ(PlayerDataManager::Instance().IsActiveAudio(), !GetParam().isActiveAudio);
    EXPECT_EQ(PlayerDataManager::Instance().IsActiveVibrate(), !GetParam().isActiveVibrate);
    EXPECT_EQ(StoredRecord().isActiveAudio, GetParam().isActiveAudio);
    EXPECT_EQ(StoredRecord().isActiveVibrate, GetParam().isActiveVibrate);
}

// The mixed pair shows that each setting is turned over by itself and that the two are not simply
// set to one value.
INSTANTIATE_TEST_SUITE_P(StoredSettings, TutorialStartTest,
                         ::testing::Values(Settings{false, false}, Settings{true, false}, Settings{true, true}));

}  // namespace
