/*
 * Checks that the open option menu halts the play through the engine's time scale and that closing
 * or leaving it starts time again. The fixture first catches one prize to reach a level where
 * prizes and lanes move, then the tests compare snapshots of the field or the ring's state across
 * the pause. The menu itself must go on working while the scale is 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/main_game/flow/MainGameFixture.h"
#include "game/util/OptionMenu.h"

namespace {
using namespace FlowTest;
using State = MainGame::Ring::State;

// The real main game, one level up: prizes sliding and swinging on bobbing lanes.
class PausedPlayTest : public MainGameFixture {
protected:
    // Only level 2's action moves anything, so the first throw meets a still field and is sure to
    // catch. Its 10 points raise the level and also make later misses cost a life.
    void BootMovingField() {
        Tables tables = StillField();
        tables["Data/PrizeMaster_2001"] = OnlyPrizesOf(10);
        tables["Data/GameStageLevelMaster"] = Levels({10}, {});
        tables["Data/GameStageActionMaster_2"] =
            R"({"prizeMoveSpeed": 1.5, "prizePendulumProbability": 100, "isSingleReverseMoveDirection": false,)"
            R"( "isAllReverseMoveDirection": false, "isRandomMoveDirection": true, "randomRate": {"x": 1, "y": 2, "z": 0},)"
            R"( "isMoveLane": true})";
        Boot(tables);
        ASSERT_EQ(ThrowAndSettle(kFrontLane).type, MainGame::Ring::ThrowEndType::Success);
        ASSERT_EQ(manager->Difficulty(), 2);
        menu = Engine::FindObjectOfType<OptionMenu>();
        ASSERT_NE(menu, nullptr);
    }

    // Where everything that moves in a play stands.
    struct Snapshot {
        std::vector<Engine::Vector3> positions;
        std::vector<float> rotations;
        // Compares the floats exactly, without a tolerance: the slightest movement during the
        // pause makes two snapshots differ.
        bool operator==(const Snapshot&) const = default;
    };
    // Adds prizes, lanes and ring in a fixed order, so that equal indexes mean the same object in
    // both snapshots.
    Snapshot Take() const {
        Snapshot snapshot;
        auto add = [&](const Engine::Transform& t) {
            snapshot.positions.push_back(t.Position());
            snapshot.rotations.push_back(t.RotationZ());
        };
        for (const auto& prize : manager->laneManager->Prizes()) add(prize->GetTransform());
        for (const auto& lane : manager->laneManager->lanes) add(lane->GetTransform());
        add(GetRing().GetTransform());
        return snapshot;
    }

    OptionMenu* menu = nullptr;
};

TEST_F(PausedPlayTest, TheOpenMenuDimsAndStopsThePlayUntilItCloses) {
    BootMovingField();
    // A miss on its way to settling: its 0.75 s wait is one of the play's countdowns.
    Perform(Swipe(kMiddleLane));
    // Pauses in mid-fall, where the ring's motion and the settling still to come would both show
    // if time ran on.
    RunUntil([&] { return GetRing().MyState() == State::Fall; }, 120);
    const int lives = RemainNum();
    Tap("btnMenu");
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.f);
    EXPECT_GT(menu->btnBlocker->Object().GetComponent<Engine::Image>()->GetColor().a, 0.3f) << "the field is dimmed";

    const Snapshot paused = Take();
    const State ringState = GetRing().MyState();
    Seconds(3);  // past the ring's fall limit and any settle wait
    EXPECT_TRUE(Take() == paused) << "nothing of the field moved";
    EXPECT_EQ(GetRing().MyState(), ringState);
    EXPECT_EQ(RemainNum(), lives);
    EXPECT_TRUE(IsReachable("btnHome")) << "the menu itself faded in and takes taps";

    TapAt({100, 1000});  // beside the panel, on the catcher
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
    Seconds(3);
    EXPECT_FALSE(Take() == paused) << "the field moves on";
    EXPECT_EQ(GetRing().MyState(), State::Wait) << "the throw settled after the menu closed";
}

TEST_F(PausedPlayTest, ASwipeUnderTheOpenMenuThrowsNothing) {
    BootMovingField();
    Tap("btnMenu");
    Perform(Swipe(kMiddleLane));
    Seconds(1);
    EXPECT_EQ(GetRing().MyState(), State::Wait);
    EXPECT_TRUE(menu->IsOpen()) << "the swipe was no click on the catcher";
    // The second tap closes the menu; a swipe kept back during the pause would now start a throw.
    Tap("btnMenu");
    Seconds(1);
    EXPECT_EQ(GetRing().MyState(), State::Wait) << "no throw was held back for the end of the pause";
}

// The home button leaves the paused play; the title must not stay frozen.
TEST_F(PausedPlayTest, LeavingThroughTheHomeButtonEndsThePause) {
    BootMovingField();
    Tap("btnMenu");
    ASSERT_TRUE(WaitReachable("btnHome", 30));
    Tap("btnHome");
    // Once the main game is gone, the fixture's manager pointer is stale, so the checks below ask
    // only for the active scene and the global time scale.
    RunUntil([] { return Engine::FindObjectOfType<MainGame::MainGameManager>() == nullptr; }, 120);
    RunFrames(2);
    EXPECT_EQ(ActiveSceneName(), "Title");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.f);
}

}  // namespace
