/*
 * Runs the lane manager on a field of three lanes with real physics, tweens and frames. The tests
 * cover how prizes are laid out, which lane is armed for a throw, how a hit is settled and how
 * prizes and lanes move. A throw goes in a fixed order: ActivateLaneAndPrize enables the colliders
 * of one lane, a falling trigger makes a prize report itself, and ResultAction settles that prize
 * and clears it. Tests that need a changed field call BuildLaneField, alter the lanes and only
 * then call Initialize, while the others use BuildField.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FieldFixture.h"
#include "engine/core/Time.h"

using namespace FieldTest;
using MainGame::Lane;
using MainGame::LaneManager;
using MainGame::Prize;

namespace {

// Armed is read from the collider itself, as that decides whether physics reports a contact. A
// lane and each of its prizes have separate colliders, so both helpers are needed to describe a
// throw.
bool IsArmed(const Prize& prize) { return prize.successTrigger->MyCollider()->Enabled(); }
bool IsLaneArmed(const Lane& lane) { return lane.MyCollider()->Enabled(); }

}  // namespace

class LaneManagerTest : public FieldFixture {};

TEST_F(LaneManagerTest, LinesUpFivePrizesPerLaneWithRunningIndices) {
    BuildField();
    EXPECT_TRUE(Engine::Log::Errors().empty());
    const auto& prizes = Manager().Prizes();
    ASSERT_EQ(prizes.size(), 15u);
    std::set<const Data::Master::PrizeMaster*> masters;
    // The entry point is at x -5.6 and prizes stand 2.8 apart. The outer two have their centres
    // just beyond the camera's edges at -5.4 and 5.4.
    const float expectedX[] = {-5.6f, -2.8f, 0.f, 2.8f, 5.6f};
    for (std::size_t n = 0; n < prizes.size(); ++n) {
        const Prize& prize = *prizes[n];
        // Prizes are listed lane by lane, five to a lane. Prize 7 is in lane 7 / 5 = 1 at place 7
        // % 5 = 2, which is x 0, and the throw tests below rely on this.
        const int laneIndex = static_cast<int>(n / 5);
        Lane& lane = LaneAt(laneIndex);
        EXPECT_EQ(prize.Index(), static_cast<int>(n));
        EXPECT_EQ(prize.LaneIndex(), laneIndex);
        EXPECT_EQ(lane.Index(), laneIndex);
        // Being a child of its lane is what carries a prize along when the lane bobs.
        EXPECT_EQ(prize.Object().Parent(), &lane.Object());
        const Engine::Vector3 position = prize.GetTransform().Position();
        EXPECT_FLOAT_EQ(position.x, expectedX[n % 5]) << n;
        EXPECT_FLOAT_EQ(position.y, lane.GetPrizeEntryPoint().y) << n;
        EXPECT_FALSE(IsArmed(prize));
        masters.insert(prize.PrizeMaster().get());
    }
    EXPECT_EQ(masters.size(), prizes.size());  // every prize draws from a copy of its own
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(IsLaneArmed(LaneAt(i)));
        EXPECT_EQ(LaneAt(i).DefaultPos(), LaneAt(i).GetTransform().Position());
    }
}

struct EntryCase {
    const char* name;
    float entryX;
    std::vector<float> expectedX;
    // Expected whenever fewer than five prizes fit, whether some were created or none.
    bool isErrorLogged;
};

class LaneEntryTest : public FieldFixture, public ::testing::WithParamInterface<EntryCase> {};

// Lane 1's entry point is moved; lanes 0 and 2 keep their five prizes each.
TEST_P(LaneEntryTest, CreatesPrizesOnlyStrictlyInsideTheField) {
    const EntryCase& c = GetParam();
    field = BuildLaneField();
    Engine::Transform& entry = LaneAt(1).prizeEntryPoint->GetTransform();
    // The entry point must be moved before Initialize, since the prizes take their places from it
    // there.
    entry.SetPosition({c.entryX, entry.Position().y, 0});
    Engine::LogCapture log;
    Manager().Initialize();

    std::vector<float> laneOneX;
    std::vector<int> indices;
    for (const auto& prize : Manager().Prizes()) {
        // Gathered over all lanes, because a short lane shifts the ones after it: if lane 1 holds
        // only four prizes, lane 2 starts at index 9 and not at 10.
        indices.push_back(prize->Index());
        if (prize->LaneIndex() == 1) laneOneX.push_back(prize->GetTransform().Position().x);
    }
    ASSERT_EQ(laneOneX.size(), c.expectedX.size());
    for (std::size_t j = 0; j < laneOneX.size(); ++j) EXPECT_NEAR(laneOneX[j], c.expectedX[j], 1e-5f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "表示領域を超過しています"), c.isErrorLogged ? 1 : 0);
    // Indices run on without gaps across the lanes.
    for (std::size_t n = 0; n < indices.size(); ++n) EXPECT_EQ(indices[n], static_cast<int>(n));
    EXPECT_EQ(Manager().Prizes().size(), 10 + c.expectedX.size());
}

const EntryCase kEntryCases[] = {
    {"AtTheFieldLayout", -5.6f, {-5.6f, -2.8f, 0.f, 2.8f, 5.6f}, false},
    {"AtTheLeftLimit", -8.4f, {}, true},
    {"JustInsideTheLeftLimit", -8.3f, {-8.3f, -5.5f, -2.7f, 0.1f, 2.9f}, false},
    {"RunningPastTheRightLimit", -2.8f, {-2.8f, 0.f, 2.8f, 5.6f}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, LaneEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaneManagerTest, AFieldOfFewerThanTwoLanesIsRefused) {
    field = BuildLaneField();
    // Only the manager's own list is cut. The fixture keeps its list of lanes, so LaneAt(0) can
    // still be asked below.
    Manager().lanes.resize(1);
    Engine::LogCapture log;
    Manager().Initialize();
    EXPECT_TRUE(log.Contains("レーンの数が不正です"));
    EXPECT_TRUE(Manager().Prizes().empty());
    // An index of -1 shows that Initialize gave up before it numbered any lane.
    EXPECT_EQ(LaneAt(0).Index(), -1);
    // With no prize taken, the score is 0 and an error is logged, so a caller gets a usable number
    // even from a field that was refused.
    EXPECT_EQ(Manager().GetPrizeScore(), 0);
    EXPECT_TRUE(log.Contains("対象の景品が存在しません"));
}

struct ArmingCase {
    const char* name;
    float reachY;
    // -1 means that no lane is armed. It matches no lane index, so the checks then expect every
    // collider to be off.
    int expectedLane;
};

class LaneArmingTest : public FieldFixture, public ::testing::WithParamInterface<ArmingCase> {};

TEST_P(LaneArmingTest, ArmsTheHighestLaneAtOrBelowTheReachPoint) {
    const ArmingCase& c = GetParam();
    BuildField();
    EXPECT_EQ(Manager().ActivateLaneAndPrize({0.5f, c.reachY, 0}), c.expectedLane);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(IsLaneArmed(LaneAt(i)), i == c.expectedLane) << i;
    for (const auto& prize : Manager().Prizes())
        EXPECT_EQ(IsArmed(*prize), prize->LaneIndex() == c.expectedLane) << prize->Index();
}

// The heights come from the layout, so the cases follow it if lanes are moved. Lanes rise from
// front to back: 0.1 under the middle lane arms lane 0, while exactly level with it arms lane 1.
constexpr const float* kTop = FieldLayout::LaneTopY;
const ArmingCase kArmingCases[] = {
    {"BelowEveryLane", kTop[0] - 0.1f, -1},       {"ExactlyAtTheFrontLane", kTop[0], 0},
    {"BetweenFrontAndMiddle", kTop[1] - 0.1f, 0}, {"ExactlyAtTheMiddleLane", kTop[1], 1},
    {"JustBelowTheBackLane", kTop[2] - 0.01f, 1}, {"AboveEveryLane", 9.f, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, LaneArmingTest, ::testing::ValuesIn(kArmingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaneManagerTest, OfTwoLanesAtTheSameHeightTheEarlierIsArmed) {
    BuildField();
    // At 0 both come out exactly level, whatever their lanes' heights.
    LaneAt(1).laneTrigger->GetTransform().SetPosition({0, 0, 0});
    LaneAt(2).laneTrigger->GetTransform().SetPosition({0, 0, 0});
    // The tie has to be exact, as the smallest difference would make this an ordinary choice of
    // the higher lane.
    ASSERT_EQ(LaneAt(1).TriggerPos().y, LaneAt(2).TriggerPos().y);
    // A later lane must be strictly higher to replace an earlier one, so lane 1 keeps its place
    // over lane 2.
    EXPECT_EQ(Manager().ActivateLaneAndPrize({0, 5, 0}), 1);
    EXPECT_FALSE(IsLaneArmed(LaneAt(2)));
}

TEST_F(LaneManagerTest, ArmingAgainDisarmsTheLaneArmedBefore) {
    BuildField();
    Manager().ActivateLaneAndPrize({0, 5, 0});
    // From y -2 only the front lane is in reach. Had the back lane stayed armed, one throw could
    // take prizes from two lanes.
    EXPECT_EQ(Manager().ActivateLaneAndPrize({0, -2, 0}), 0);
    EXPECT_FALSE(IsLaneArmed(LaneAt(2)));
    EXPECT_TRUE(IsLaneArmed(LaneAt(0)));
}

TEST_F(LaneManagerTest, OffScreenPrizesOfTheTargetLaneStayDisarmed) {
    BuildField();
    Prize& edge = PrizeAt(9);  // lane 1, x 5.6
    // Speed 0 keeps the prize at the x set next, and the frame run before arming lets it update at
    // that place.
    edge.ChangeMoveSpeed(0);
    edge.GetTransform().SetPosition({6.2f, edge.GetTransform().Position().y, 0});
    RunFrames(1);
    Manager().ActivateLaneAndPrize({0, 0, 0});
    EXPECT_FALSE(IsArmed(edge));
    // Its neighbour at x 2.8 is armed as usual, so only the prize at the edge was left out and not
    // the whole lane.
    EXPECT_TRUE(IsArmed(PrizeAt(8)));
}

// A throw as the game settles it: the opening falls through the armed lane's
// prize at x 0, the prize reports itself, and the outcome is settled.
class LaneThrowTest : public FieldFixture {
protected:
    Prize& ThrowOntoMiddlePrize() {
        BuildField();
        Prize& target = PrizeAt(7);  // lane 1, x 0
        // Arming comes before the drop, since a prize with its collider off would not notice the
        // opening. Falling 6 units a second from y 1, the opening reaches about y -5 within the
        // second, well past the middle lane.
        Manager().ActivateLaneAndPrize({0, 0, 0});
        DropOpening({0, 1});
        RunSeconds(1);
        return target;
    }
};

TEST_F(LaneThrowTest, ASuccessScoresTheTakenPrizeAndRemovesIt) {
    Prize& target = ThrowOntoMiddlePrize();
    ASSERT_EQ(Manager().AcquiredPrize(), &target);
    // Read before ResultAction, which clears the taken prize and with it the source of this score.
    EXPECT_EQ(Manager().GetPrizeScore(), target.Model()->score);
    Manager().SetPrizeBonusScore(30);
    for (const auto& prize : Manager().Prizes()) EXPECT_EQ(prize->BonusScore(), 30);

    Manager().ResultAction(true);
    EXPECT_EQ(Manager().AcquiredPrize(), nullptr);
    EXPECT_EQ(target.scoreLabel->Text(), std::to_string(target.Model()->score));
    EXPECT_EQ(target.bonusScoreLabel->Text(), "+30");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsLaneArmed(LaneAt(i)));
    for (const auto& prize : Manager().Prizes()) EXPECT_FALSE(IsArmed(*prize));
    // Labels and colliders change at once, but the taken state and the hidden picture are checked
    // after a frame has run.
    RunFrames(1);
    EXPECT_TRUE(target.IsAcquired());
    EXPECT_FALSE(target.mySprite->Enabled());
    EXPECT_TRUE(PrizeAt(6).mySprite->Enabled());

    // Still gone at the next throw: not armed, not shown.
    Manager().ActivateLaneAndPrize({0, 0, 0});
    EXPECT_FALSE(IsArmed(target));
    EXPECT_TRUE(IsArmed(PrizeAt(6)));
}

TEST_F(LaneThrowTest, AFailureLeavesARealPrizeStanding) {
    Prize& target = ThrowOntoMiddlePrize();
    ASSERT_EQ(Manager().AcquiredPrize(), &target);
    Manager().ResultAction(false);
    RunFrames(1);
    EXPECT_EQ(Manager().AcquiredPrize(), nullptr);
    EXPECT_TRUE(target.mySprite->Enabled());
    EXPECT_EQ(target.scoreLabel->Text(), "");
}

TEST_F(LaneThrowTest, AFailureOverAFakePrizeRemovesIt) {
    // The skin is chosen before the field is built, so that the prizes are made from its master.
    UsePrizeSkin(FakeAfterFirstSkin);
    BuildField();
    Prize& fake = PrizeAt(7);
    // Building the field used up the first draw, which is never a fake. This one is made at a fake
    // ratio of 100, so the result does not depend on chance.
    fake.Refresh(true);  // its second draw: a fake
    ASSERT_EQ(fake.TriggerTag(), "Fake");
    Manager().ActivateLaneAndPrize({0, 0, 0});
    DropOpening({0, 1});
    RunSeconds(1);
    ASSERT_EQ(Manager().AcquiredPrize(), &fake);  // a fake reports itself too

    Manager().ResultAction(false);
    RunFrames(1);
    EXPECT_FALSE(fake.mySprite->Enabled());
    EXPECT_TRUE(fake.IsAcquired());
    EXPECT_EQ(fake.scoreLabel->Text(), "");
}

TEST_F(LaneThrowTest, OfTwoPrizesTakenInOneThrowTheLastToReportIsSettled) {
    BuildField();
    Prize& first = PrizeAt(6);   // lane 1, x -2.8
    Prize& second = PrizeAt(7);  // lane 1, x 0
    Manager().ActivateLaneAndPrize({0, 0, 0});
    DropOpening({-2.8f, 1});
    // Each drop gets half a second, enough to fall 3 units from y 1 to y -2. Keeping the drops
    // apart fixes the order of the reports.
    RunSeconds(0.5f);
    DropOpening({0, 1});
    RunSeconds(0.5f);
    ASSERT_EQ(Manager().AcquiredPrize(), &second);

    Manager().ResultAction(true);
    RunFrames(1);
    EXPECT_FALSE(second.mySprite->Enabled());
    // The other stays taken: shown as it was, never armed again until it wraps.
    EXPECT_TRUE(first.IsAcquired());
    EXPECT_TRUE(first.mySprite->Enabled());
    Manager().ActivateLaneAndPrize({0, 0, 0});
    EXPECT_FALSE(IsArmed(first));
}

TEST_F(LaneThrowTest, PrizesOfOtherLanesNeverReport) {
    BuildField();
    Manager().ActivateLaneAndPrize({0, -2, 0});  // the front lane
    DropOpening({0, 1});                         // through the middle lane's prize at x 0
    RunSeconds(0.5f);
    EXPECT_EQ(Manager().AcquiredPrize(), nullptr);
}

TEST_F(LaneManagerTest, SpeedAndBonusReachEveryPrize) {
    BuildField();
    // Setting a speed also starts the prizes moving, and the value goes into x alone.
    Manager().SetPrizeMoveSpeed(0.05f);
    for (const auto& prize : Manager().Prizes()) {
        EXPECT_TRUE(prize->IsMoveStart());
        EXPECT_EQ(prize->MoveSpeed(), (Engine::Vector3{0.05f, 0, 0}));
    }
}

TEST_F(LaneManagerTest, ReversingOneLaneTurnsAWholeLaneAndReversingAllTwiceTurnsNothing) {
    BuildField();
    // The lane is drawn at random, so the draw is repeated and the checks hold for whichever lane
    // comes up. Each round must end with all prizes moving forward, as drawing a lane that is
    // still reversed would turn it back and leave none reversed.
    for (int attempt = 0; attempt < 6; ++attempt) {
        Manager().ChangePrizeMoveDirection(false);
        std::set<int> reversedLanes;
        for (const auto& prize : Manager().Prizes())
            if (prize->IsReverseMove()) reversedLanes.insert(prize->LaneIndex());
        ASSERT_EQ(reversedLanes.size(), 1u);
        const int lane = *reversedLanes.begin();
        for (const auto& prize : Manager().Prizes()) EXPECT_EQ(prize->IsReverseMove(), prize->LaneIndex() == lane);
        Manager().ChangePrizeMoveDirection(true);
        Manager().ChangePrizeMoveDirection(true);
        for (const auto& prize : Manager().Prizes()) EXPECT_EQ(prize->IsReverseMove(), prize->LaneIndex() == lane);
        // All forward again for the next draw.
        for (const auto& prize : Manager().Prizes())
            if (prize->IsReverseMove()) prize->ChangeMoveDirection();
    }
}

TEST_F(LaneManagerTest, PeriodicReversalRunsOneRoutinePerPrizeFromTheLatestCall) {
    BuildField();
    auto reversedByLane = [&](int lane) {
        int count = 0;
        // Each prize adds 0 or 1, so 5 means that the whole lane is reversed and 0 that none of it
        // is.
        for (const auto& prize : Manager().Prizes()) count += prize->LaneIndex() == lane && prize->IsReverseMove();
        return count;
    };
    // One period per lane: lane 0 turns every second, lane 1 every two and lane 2 every three.
    // There is still one routine for each of the 15 prizes.
    Manager().SetRandomPrizeMoveDirection({1.f, 2.f, 3.f});
    EXPECT_EQ(Manager().RandomMoveRoutines().size(), 15u);
    RunSeconds(0.5f);
    Manager().SetRandomPrizeMoveDirection({1.f, 2.f, 3.f});  // restarts every period from now
    EXPECT_EQ(Manager().RandomMoveRoutines().size(), 15u);

    // Had the first routines kept running, lane 0 would have turned 1 s after the first call and
    // would count 5 here. The 0 shows that they were stopped.
    RunSeconds(0.75f);  // 1.25 s after the first call, 0.75 s after the second
    EXPECT_EQ(reversedByLane(0), 0);
    RunSeconds(0.5f);  // 1.25 s after the second call
    EXPECT_EQ(reversedByLane(0), 5);
    EXPECT_EQ(reversedByLane(1), 0);
    RunSeconds(1.f);  // 2.25 s: lane 0 flipped back, lane 1 flipped once
    EXPECT_EQ(reversedByLane(0), 0);
    EXPECT_EQ(reversedByLane(1), 5);
    EXPECT_EQ(reversedByLane(2), 0);
    // 3.25 s after the second call, lane 2 has made its first turn, due at 3 s. The quarter second
    // keeps each check clear of the moment of a turn.
    RunSeconds(1.f);
    EXPECT_EQ(reversedByLane(2), 5);
}

TEST_F(LaneManagerTest, PendulumsStartByChance) {
    BuildField();
    // The chance is a percentage. At 0 no prize may start and at 100 each must, so neither check
    // depends on the random draws.
    Manager().PlayPrizePendulumAnimation(0);
    for (const auto& prize : Manager().Prizes()) EXPECT_FALSE(prize->PendulumSequence());
    Manager().PlayPrizePendulumAnimation(100);
    RunFrames(2);
    for (const auto& prize : Manager().Prizes()) {
        ASSERT_TRUE(prize->PendulumSequence());
        EXPECT_TRUE(prize->PendulumSequence()->IsPlaying());
    }
}

TEST_F(LaneManagerTest, LanesBobTogetherWithTheirPrizesAndStayPutWhenStopped) {
    BuildField();
    Lane& lane = LaneAt(1);
    Prize& prize = PrizeAt(7);
    // Taken before the lanes move. The prize must keep this distance from its lane, which shows
    // that it rides along and does not bob by itself.
    const float prizeOffset = prize.GetTransform().Position().y - lane.GetTransform().Position().y;
    Manager().SetLaneMoveEnabled(true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(LaneAt(i).IsMove());
    RunSeconds(0.4f);
    const double t = Engine::Time::RunningTime() - 1.0 / 60;  // the last frame's Update saw the time before it
    // The height swings 0.5 around the resting place, following the sine of twice the running
    // time: at t = 0.5 the lane is 0.5 * sin(1), about 0.42, above it. The phase comes from the
    // shared clock and not from when the movement was enabled, so the lanes stay in step.
    const float expected = lane.DefaultPos().y + 0.5f * static_cast<float>(std::sin(2 * t));
    EXPECT_NEAR(lane.GetTransform().Position().y, expected, 1e-4f);
    EXPECT_NEAR(prize.GetTransform().Position().y - lane.GetTransform().Position().y, prizeOffset, 1e-5f);
    EXPECT_NEAR(LaneAt(0).GetTransform().Position().y - LaneAt(0).DefaultPos().y,
                lane.GetTransform().Position().y - lane.DefaultPos().y, 1e-5f);

    Manager().SetLaneMoveEnabled(false);
    const Engine::Vector3 stopped = lane.GetTransform().Position();
    // Stopping leaves the lane where it is and does not return it to its resting place. This check
    // also makes sure that the one after the wait is not passed by a lane that never left that
    // place.
    EXPECT_NE(stopped, lane.DefaultPos());
    RunSeconds(0.5f);
    EXPECT_EQ(lane.GetTransform().Position(), stopped);
}
