/*
 * Plays scripted touches against a ring in a small test scene and checks how it goes from waiting
 * through aiming, throwing and falling to its end. A test loads a scene with LoadProbe, queues
 * touches with Perform and then runs frames; the frame numbers given to Perform count from the
 * next frame to run. The fixture collects the ring's fall starts and throw ends in lists, so a
 * test that waits for another end clears the list first. Ring::Refresh brings the same ring back
 * to waiting between throws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/main_game/ring/RingSceneFixture.h"

namespace {
using namespace RingTest;
using MainGame::Ring;
using State = Ring::State;
using EndType = Ring::ThrowEndType;

constexpr float kFrame = 1.f / 60.f;

// Straight up from the ring by 400 px in a tenth of a second: high over the front lane.
const std::string kThrowOverFrontLane = Swipe(kRingOnScreen, {kRingOnScreen.x, kRingOnScreen.y - 250}, 6);

class RingThrowTest : public RingSceneFixture {
protected:
    // Runs a whole throw and returns in the frame in which the ring reports its end, whatever that
    // end is, so a caller still sees the first hidden phase of a blink. The run stops as soon as
    // throwEnds holds an entry, so the list must be empty on entry.
    Ring& ThrowOverFrontLane(const FieldProbe& probe) {
        Ring& ring = LoadProbe(probe);
        Perform({{0, kThrowOverFrontLane}});
        RunUntil([&] { return !throwEnds.empty(); });
        return ring;
    }
};

TEST_F(RingThrowTest, APressMoreThanOneUnitBelowTheRingStartsNoAim) {
    struct PressCase {
        // Positive is below the ring and negative above it. One unit is 100 px, so 1.05 presses
        // 105 px further down the screen.
        float unitsBelowRing;
        State expected;
    };
    const PressCase kCases[] = {{1.05f, State::Wait}, {0.95f, State::Aim}, {0, State::Aim}, {-12, State::Aim}};
    Ring& ring = LoadProbe();
    for (const PressCase& c : kCases) {
        const Engine::Vector2 at{kRingOnScreen.x, kRingOnScreen.y + c.unitsBelowRing * 100};
        // The release at the same point on frame 2 ends the aim without a throw, so the next case
        // starts from Wait again.
        Perform({{0, Press(at)}, {2, Release(at)}});
        RunFrames(1);
        EXPECT_EQ(ring.MyState(), c.expected) << c.unitsBelowRing << " units below";
        // The start point is recorded even for a press that begins no aim. Screen y grows downward
        // and world y upward, hence the minus.
        EXPECT_FLOAT_EQ(ring.TouchStartPosition().y, FieldLayout::RingSpawnY - c.unitsBelowRing);
        RunFrames(3);
        EXPECT_EQ(ring.MyState(), State::Wait) << "a release without a swipe throws nothing";
    }
}

TEST_F(RingThrowTest, AReleaseAfterMoreThanOneSecondNeverThrowsAndTheNextAimStartsFromZero) {
    Ring& ring = LoadProbe();
    const Engine::Vector2 farUp{kRingOnScreen.x, 100};
    Perform({{0, Press(kRingOnScreen)}, {30, "move 540 100"}, {60, Release(farUp)}});
    // This runs frames 0 to 59, so the aim is checked just before the release. The release on
    // frame 60 is the 61st frame counting the press: about 1.017 s, just over the limit.
    RunFrames(60);
    EXPECT_EQ(ring.MyState(), State::Aim) << "holding on does not cancel before the release";
    RunFrames(1);
    EXPECT_EQ(ring.MyState(), State::Wait);
    EXPECT_EQ(ring.AimingTimer(), 0);
    EXPECT_FALSE(ring.myRigid2D->IsSimulated());

    Perform({{0, Press(kRingOnScreen)}});
    RunFrames(1);
    EXPECT_FLOAT_EQ(ring.AimingTimer(), kFrame) << "the press frame counts";

    // One frame of this aim has already run, so the release falls on its 57th frame: 57 / 60 =
    // 0.95 s. Had the timer kept the time of the first aim, this throw would be refused too.
    Perform({{55, Release(farUp)}});
    RunFrames(56);
    EXPECT_EQ(ring.MyState(), State::Throw) << "released after 0.95 s";
}

TEST_F(RingThrowTest, OnlyASwipeOfMoreThanThreeTenthsUpThrows) {
    struct SwipeCase {
        Engine::Vector2 to;
        State expected;
    };
    // From the screen's centre (world y 0) the conversion is exact: 30 px is 0.3 units.
    const Engine::Vector2 centre{540, 960};
    // The limit itself does not throw: 960 - 930 = 30 px is refused, while one pixel more, 0.31
    // units, is enough. Only the upward part counts, so 360 px sideways does nothing.
    const SwipeCase kCases[] = {{{540, 930}, State::Wait},   // exactly 0.3
                                {{540, 1200}, State::Wait},  // downward
                                {{900, 960}, State::Wait},   // sideways only
                                {{540, 929}, State::Throw}};
    Ring& ring = LoadProbe();
    for (const SwipeCase& c : kCases) {
        // Puts the ring back to Wait, so that no case depends on how the one before it ended.
        ring.Refresh();
        Perform({{0, Press(centre)}, {3, Release(c.to)}});
        RunFrames(4);
        EXPECT_EQ(ring.MyState(), c.expected) << "to " << c.to.x << "," << c.to.y;
    }
}

TEST_F(RingThrowTest, APressAndAReleaseInOneFrameNeverThrowButASwipeRightAfterDoes) {
    Ring& ring = LoadProbe();
    const Engine::Vector2 swipeEnd{kRingOnScreen.x, kRingOnScreen.y - 600};
    // The second swipe is pressed on frame 2 and released on frame 10, the last of the 11 frames
    // run below. It shows that the refused press and release leave nothing behind that would block
    // the next aim.
    Perform({{0, Press(kRingOnScreen)}, {0, Release(swipeEnd)}, {2, Swipe(kRingOnScreen, swipeEnd, 8)}});
    RunFrames(1);
    EXPECT_EQ(ring.MyState(), State::Wait);
    RunFrames(10);
    EXPECT_EQ(ring.MyState(), State::Throw);
    EXPECT_FLOAT_EQ(ring.TouchStartPosition().y, FieldLayout::RingSpawnY);
}

// The throw is one force over one physics step: the velocity changes by F * dt / m.
TEST_F(RingThrowTest, AThrowDirectionLongerThanNineThrowsLikeOneOfLengthNine) {
    struct ClampCase {
        Engine::Vector2 swipeUnits;
        float expectedLength;  // of (x, 2y), after shortening
    };
    // The upward part counts double. (1, 2) becomes (1, 4), of length sqrt(17) = 4.123, and is
    // kept; (3, 4.5) becomes (3, 9), of length 9.49, and (6, 9) becomes (6, 18), of length 18.97,
    // so both are shortened to 9.
    const ClampCase kCases[] = {{{1, 2}, 4.1231055f}, {{3, 4.5f}, 9}, {{6, 9}, 9}};
    Ring& ring = LoadProbe(WithoutLane());
    // The upward speed that gravity takes away in one physics step of 0.02 s, as a positive number
    // to add back below.
    const float gravityStep = -Engine::PhysicsWorld::kDefaultGravity.y * RingTemplate::GravityScale * 0.02f;
    std::vector<Engine::Vector2> velocities;
    for (const ClampCase& c : kCases) {
        ring.Refresh();
        const Engine::Vector2 to{kRingOnScreen.x + c.swipeUnits.x * 100, kRingOnScreen.y - c.swipeUnits.y * 100};
        Perform({{0, Swipe(kRingOnScreen, to, 6)}});
        RunFrames(7);
        ASSERT_EQ(ring.MyState(), State::Throw);
        // A quicker release throws harder: the factor is 1 for a release right at AimTimeOut and
        // grows by the seconds left before it.
        const float strength = ((Ring::AimTimeOut - ring.AimingTimer()) + 1) * ring.force;
        // A frame of 1/60 s is shorter than a physics step of 0.02 s, so some frames run no step
        // and none runs two. Waiting for the first speed therefore stops exactly one step after
        // the force was applied.
        RunUntil([&] { return ring.myRigid2D->Velocity().y != 0; });
        // The first step damps the velocity by the drag after gravity.
        const float damping = 1.f / (1.f + 0.02f * RingTemplate::Drag);
        // Undoes that step in reverse order, first the drag and then gravity, which leaves only
        // the speed the force gave.
        const Engine::Vector2 v = ring.myRigid2D->Velocity() * (1.f / damping) + Engine::Vector2{0, gravityStep};
        EXPECT_NEAR(v.Magnitude(), c.expectedLength * strength * 0.02f / RingTemplate::Mass, 1e-3f)
            << c.swipeUnits.x << "," << c.swipeUnits.y;
        // Shortening must scale both parts alike: for (3, 4.5) the ratio stays 3 / 9, just as for
        // (6, 9).
        EXPECT_NEAR(v.x / v.y, c.swipeUnits.x / (2 * c.swipeUnits.y), 1e-4f) << "the direction is kept";
        velocities.push_back(ring.myRigid2D->Velocity());
    }
    // The last two swipes point the same way and both exceed length 9, so their throws must be
    // equal in speed as well as direction.
    EXPECT_NEAR(velocities[1].x, velocities[2].x, 1e-4f);
    EXPECT_NEAR(velocities[1].y, velocities[2].y, 1e-4f);
}

TEST_F(RingThrowTest, TheFallStartsOnceAtTheTopWithTheReachPointBeforeTheSidesAreArmed) {
    Ring& ring = LoadProbe(WithoutLane());
    Perform({{0, kThrowOverFrontLane}});
    float peakY = FieldLayout::RingSpawnY;
    // The peak is taken from the ring's own position in each frame, independently of the point the
    // ring reports, so the two can be compared afterwards.
    RunUntil([&] {
        peakY = std::max(peakY, ring.GetTransform().Position().y);
        return !throwEnds.empty();
    });
    ASSERT_EQ(fallStarts.size(), 1u);
    // The fall is announced while the state is still Throw and the side colliders are still off.
    // Code that handles the announcement can rely on seeing the ring before it can touch anything
    // with its sides.
    EXPECT_EQ(fallStartStates[0], State::Throw);
    EXPECT_FALSE(sidesEnabledAtFallStart[0]);
    EXPECT_NEAR(fallStarts[0].y, peakY, 0.02f);
    EXPECT_TRUE(ring.leftCollider2D->MyCollider()->Enabled() && ring.rightCollider2D->MyCollider()->Enabled());
}

// Lying on a prize too wide for it, the ring never touches the lane with both
// sides: it shows the miss as soon as it has stopped, not after the 2 s timeout.
TEST_F(RingThrowTest, ARingThatComesToRestOffTheLaneShowsItsMissAtOnce) {
    Ring& ring = LoadProbe(WithPrizeBody(3.0f));
    Perform({{0, kThrowOverFrontLane}});
    Engine::Vector3 previous = ring.GetTransform().Position();
    int stillFrames = 0;  // frames since the ring last moved
    // Counts frames in a row that moved the ring by less than 0.001 units; a larger move sets the
    // count back to 0, so a slow moment at the top of the flight does not add to the rest at the
    // end. The limit of 0.3 s below is 18 such frames.
    RunUntil([&] {
        const Engine::Vector3 now = ring.GetTransform().Position();
        stillFrames = (now - previous).Magnitude() < 1e-3f ? stillFrames + 1 : 0;
        previous = now;
        return !throwEnds.empty();
    });
    ASSERT_EQ(throwEnds.size(), 1u);
    EXPECT_EQ(throwEnds[0], EndType::Failure);
    EXPECT_LE(stillFrames * kFrame, 0.3f) << "shown within 0.3 s of coming to rest";
    EXPECT_LT(ring.ForceFailureTimer(), Ring::FallTimeOut);
    EXPECT_FALSE(ring.IsCollisionLeft() && ring.IsCollisionRight()) << "it rests on the prize, not the lane";
    // More than one unit above the front lane's top, which the ring could not be if it had slid
    // off the prize.
    EXPECT_GT(ring.GetTransform().Position().y, FieldLayout::LaneTopY[0] + 1);
    EXPECT_FALSE(IsSpriteShown()) << "the blink has started";
}

TEST_F(RingThrowTest, ARingThatNeverRestsNorLandsFailsByForceAfterTwoSecondsOfFalling) {
    Ring& ring = LoadProbe(WithPrizeBody(3.0f));
    // Resting now takes ten times as long as the fall timeout, so the timeout has to come first
    // even though the ring lies still on the prize.
    ring.restSeconds = 10 * Ring::FallTimeOut;  // as if it never came to rest
    Perform({{0, kThrowOverFrontLane}});
    RunUntil([&] { return !throwEnds.empty(); });
    ASSERT_EQ(throwEnds.size(), 1u);
    EXPECT_EQ(throwEnds[0], EndType::ForceFailure);
    EXPECT_GE(ring.ForceFailureTimer(), Ring::FallTimeOut);
    // The timer advances a frame at a time and may pass the limit by up to one frame; the extra
    // half frame absorbs rounding. With a limit of 2 s the value must lie from 2 to just under
    // 2.025.
    EXPECT_LT(ring.ForceFailureTimer(), Ring::FallTimeOut + 1.5f * kFrame);
    EXPECT_TRUE(IsSpriteShown()) << "no blink";
}

TEST_F(RingThrowTest, ARingThatDropsHalfAScreenBelowTheBottomFailsByForceAtOnce) {
    Ring& ring = LoadProbe(WithoutLane());
    Perform({{0, kThrowOverFrontLane}});
    RunUntil([&] { return ring.MyState() == State::Fall; });
    // The drag holds a falling ring to a few units a second, so from the top
    // it would meet the timeout first: it starts its drop just above the line.
    const float lineY = Engine::Camera::Main()->ViewportToWorldPoint({0.5f, -0.5f}).y;
    ring.GetTransform().SetPosition({0, lineY + 0.3f, 0});
    float previousViewportY = 1;
    RunUntil([&] {
        // Stops updating once the throw has ended, so the value stays that of the frame before.
        // Together the two height checks at the end show that the ring failed on the first frame
        // past the line.
        if (throwEnds.empty())
            previousViewportY = Engine::Camera::Main()->WorldToViewportPoint(ring.GetTransform().Position()).y;
        return !throwEnds.empty();
    });
    ASSERT_EQ(throwEnds.size(), 1u);
    EXPECT_EQ(throwEnds[0], EndType::ForceFailure);
    EXPECT_LT(ring.ForceFailureTimer(), Ring::FallTimeOut);
    EXPECT_LE(Engine::Camera::Main()->WorldToViewportPoint(ring.GetTransform().Position()).y, -0.5f);
    EXPECT_GT(previousViewportY, -0.5f);
}

// Told the lowest height it can still land at, a falling ring that has gone
// well below it has plainly missed: it blinks its miss at once instead of
// falling out of the screen or waiting out the timeout.
TEST_F(RingThrowTest, ARingFallenBelowTheLowestPlaceItCouldLandOnShowsItsMissAtOnce) {
    struct FloorCase {
        float floorAboveSpawn;  // where the ring is told it could still land
        bool isMissAtFallStart;  // already deep enough below it at the top
    };
    // The swipe is only 100 px. A floor 5 units above the spawn point is already more than
    // MissDepth above the top of that throw, whereas with a floor at 1 unit the ring first has to
    // fall past it.
    const FloorCase kCases[] = {{5.f, true}, {1.f, false}};
    Ring& ring = LoadProbe(WithoutLane());
    for (const FloorCase& c : kCases) {
        ring.Refresh();
        throwEnds.clear();
        const float floorY = FieldLayout::RingSpawnY + c.floorAboveSpawn;
        Perform({{0, Swipe(kRingOnScreen, {kRingOnScreen.x, kRingOnScreen.y - 100}, 6)}});
        RunUntil([&] { return ring.MyState() == State::Fall; });
        // The floor is given only once the ring falls, because Refresh clears it.
        ring.SetLandingFloor(floorY);
        const float topY = ring.GetTransform().Position().y;
        RunUntil([&] { return !throwEnds.empty(); });
        ASSERT_EQ(throwEnds.size(), 1u) << c.floorAboveSpawn;
        EXPECT_EQ(throwEnds[0], EndType::Failure) << c.floorAboveSpawn;
        EXPECT_FALSE(IsSpriteShown()) << "the blink has started";
        EXPECT_LT(ring.GetTransform().Position().y, floorY - RingTemplate::MissDepth);
        if (c.isMissAtFallStart)
            EXPECT_NEAR(ring.GetTransform().Position().y, topY, 0.1f) << "shown at the top";
        else
            EXPECT_GT(ring.GetTransform().Position().y, floorY - RingTemplate::MissDepth - 0.3f) << "shown once past it";
    }
    // The last floor was 1 unit above the spawn point. If it survived the refresh, this throw
    // would end in Failure like the one before; without it, the ring falls on until it fails by
    // force.
    ring.Refresh();
    throwEnds.clear();
    Perform({{0, Swipe(kRingOnScreen, {kRingOnScreen.x, kRingOnScreen.y - 100}, 6)}});
    RunUntil([&] { return !throwEnds.empty(); });
    EXPECT_EQ(throwEnds[0], EndType::ForceFailure) << "a refresh forgets the floor";
}

TEST_F(RingThrowTest, ALandingOnTheLaneSucceedsOnlyWithARealPrizeInsideAndEveryOutcomeIsReportedOnce) {
    struct LandingCase {
        std::optional<std::string> prizeTag;
        EndType expected;
    };
    // Only the tag differs between the first two cases: a prize tagged Fake inside the ring counts
    // no more than no prize at all.
    const LandingCase kCases[] = {
        {"Untagged", EndType::Success}, {"Fake", EndType::Failure}, {std::nullopt, EndType::Failure}};
    for (const LandingCase& c : kCases) {
        // ThrowOverFrontLane stops at the first entry in this list, so the result of the previous
        // case must be gone before the next throw.
        throwEnds.clear();
        Ring& ring = ThrowOverFrontLane(WithPrizeTrigger(c.prizeTag));
        const std::string label = c.prizeTag.value_or("no prize");
        ASSERT_EQ(throwEnds.size(), 1u) << label;
        EXPECT_EQ(throwEnds[0], c.expected) << label;
        EXPECT_EQ(ring.MyState(), State::End);
        EXPECT_TRUE(ring.IsCollisionLeft() && ring.IsCollisionRight());
        EXPECT_NEAR(ring.GetTransform().Position().y, FieldLayout::LaneTopY[0], 0.05f) << "it lies on the lane";
        EXPECT_EQ(IsSpriteShown(), c.expected == EndType::Success) << label << ": a failure blinks at once";

        // Hidden and shown three times, 0.2 s each, ending shown; input is ignored meanwhile.
        Perform({{0, kThrowOverFrontLane}});
        // Each 0.2 s phase is 12 frames, so the six phases take 72 frames; two more leave room for
        // the last change.
        RunFrames(6 * 12 + 2);
        EXPECT_TRUE(IsSpriteShown()) << label;
        // A further second, in which a second report, a renewed blink or a throw from the ignored
        // swipe would show.
        RunFrames(60);
        EXPECT_EQ(throwEnds.size(), 1u) << label;
        EXPECT_EQ(ring.MyState(), State::End);
    }
}

TEST_F(RingThrowTest, RefreshDuringTheBlinkShowsTheRingAgainAndWaitsAtTheSpawnPoint) {
    Ring& ring = ThrowOverFrontLane(WithPrizeTrigger("Fake"));
    ASSERT_FALSE(IsSpriteShown());
    ring.Refresh();
    EXPECT_TRUE(IsSpriteShown());
    // Half a second after the blink began it would be in its second hidden phase, frames 24 to 36,
    // so a blink that was still running would be caught hiding the ring here.
    RunFrames(30);
    EXPECT_TRUE(IsSpriteShown()) << "the blink stopped";
    EXPECT_EQ(ring.MyState(), State::Wait);
    EXPECT_EQ(ring.GetTransform().Position(), ring.SpawnPosition());
    EXPECT_FALSE(ring.myRigid2D->IsSimulated());
    EXPECT_EQ(ring.spRingTop->SortingOrder(), Ring::RingTopDefaultSortOrder);
    EXPECT_FALSE(ring.IsCollisionLeft() || ring.IsCollisionRight() || ring.IsSuccessTriggerEntered());
}

TEST_F(RingThrowTest, AStoppedRingIgnoresInputUntilItIsRefreshed) {
    Ring& ring = LoadProbe();
    ring.Stop();
    Perform({{0, kThrowOverFrontLane}});
    // Well past the 6 frames of the swipe, so its release has been delivered and ignored.
    RunFrames(20);
    EXPECT_EQ(ring.MyState(), State::Stop);
    EXPECT_FALSE(ring.myRigid2D->IsSimulated());
    ring.Refresh();
    Perform({{0, kThrowOverFrontLane}});
    RunFrames(8);
    EXPECT_EQ(ring.MyState(), State::Throw);
}

TEST_F(RingThrowTest, TheFrontHalfFallsBehindThePrizesOfItsLaneAndBeforeThoseFurtherBack) {
    struct OrderCase {
        int lane;
        int expected;
    };
    // The order drops by 2 for each lane further back, 5 - 2 * lane, which leaves one free value
    // between neighbouring lanes, such as 4 between lanes 0 and 1.
    const OrderCase kCases[] = {{-1, 7}, {0, 5}, {1, 3}, {2, 1}};
    Ring& ring = LoadProbe();
    for (const OrderCase& c : kCases) {
        ring.SetRingTopSpriteOrder(c.lane);
        EXPECT_EQ(ring.spRingTop->SortingOrder(), c.expected) << "lane " << c.lane;
    }
    EXPECT_EQ(ring.spRingBottom->SortingOrder(), RingTemplate::RingBottomSortOrder);
}

TEST_F(RingThrowTest, ASelectedSkinWithoutPicturesShowsTheDefaultRingAndLogsAnError) {
    // The skin is chosen before the scene loads, because the ring takes its pictures while
    // loading; the log capture must be in place by then too.
    PlayerDataManager::Instance().SetRingSkinId(999);
    Engine::LogCapture log;
    Ring& ring = LoadProbe();
    ASSERT_TRUE(ring.spRingTop->GetSprite() && ring.spRingBottom->GetSprite());
    // The fallback is skin 1 for both halves, so the ring never mixes pictures of two skins.
    EXPECT_EQ(ring.spRingTop->GetSprite()->path, "Ring/1_back");
    EXPECT_EQ(ring.spRingBottom->GetSprite()->path, "Ring/1_front");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "999"), 1);
}

}  // namespace
