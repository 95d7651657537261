/*
 * Drives a real ring and the settler wired to it through the two calls that frame a throw.
 * OnFallStart picks the lane to arm and the ring's drawing order, and OnThrowEnd closes the catch,
 * then runs the success or failure step, after a delay or at once. The fixture's callbacks write
 * the step's name into a string, which the tests read while they advance the frames themselves.
 * Each throw also leaves a record with its lane and outcome.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "FieldFixture.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "game/main_game/PrizeField.h"
#include "game/main_game/Ring.h"
#include "game/main_game/ThrowSettler.h"
#include "game/scenes/PrizeTemplate.h"
#include "game/scenes/RingTemplate.h"

namespace FieldTest {
namespace {

using EndType = MainGame::Ring::ThrowEndType;

// Stands in for a scene's controller: the settle delay runs on it.
class Controller : public Engine::Component {};

// The main game and the tutorial both settle through one ThrowSettler, so
// what it does here is what both controllers do.
class ThrowSettlerTest : public FieldFixture {
protected:
    void SetUp() override {
        field = BuildLaneField();
        ring = runtime.Instantiate(RingTemplate::Create()).GetComponent<MainGame::Ring>();
        ASSERT_NE(ring, nullptr);
        controller = &runtime.CreateObject("Controller").AddComponent<Controller>();
        host.Frame();
        // The empty callback leaves the lanes without prizes, as most of these tests only need the
        // lanes. Wire comes last because it takes the controller, the ring and the field, which
        // must all exist by then.
        prizeField.Build(Manager().lanes, [](MainGame::Lane&, int) {});
        settler.Wire(*controller, *ring, prizeField, {[this] { settled += "success"; }, [this] { settled += "failure"; }, {}});
    }

    MainGame::Ring* ring = nullptr;
    Controller* controller = nullptr;
    MainGame::PrizeField prizeField;
    MainGame::ThrowSettler settler;
    // The callbacks append to this instead of overwriting it, so a step that ran twice in a frame
    // would fail the comparison.
    std::string settled;
};

TEST_F(ThrowSettlerTest, ASuccessOrFailureSettlesAfterTheLandingIsSeenAndAForcedFailureAtOnce) {
    struct Case { EndType type; const char* step; int frames; };
    const Case cases[] = {{EndType::Success, "success", 45}, {EndType::Failure, "failure", 45},
                          {EndType::ForceFailure, "failure", 0}};
    static_assert(MainGame::ThrowSettler::SettleDelay == 0.75f);
    for (const Case& c : cases) {
        settled.clear();
        ring->OnThrowEnd(c.type);
        int frames = 0;
        // 0.75 s at 60 frames a second is 45 frames. A forced failure settles inside OnThrowEnd,
        // so its loop is never entered and the count stays 0. The limit of 120 ends the wait if no
        // step ever comes.
        while (settled.empty() && frames < 120) {
            host.Frame();
            ++frames;
        }
        EXPECT_EQ(settled, c.step) << static_cast<int>(c.type);
        EXPECT_NEAR(frames, c.frames, 1) << static_cast<int>(c.type);
    }
}

TEST_F(ThrowSettlerTest, TheFallArmsTheHighestLaneAtOrBelowTheReachPointAndDrawsTheRingBehindItsPrizes) {
    // The prizes of the lanes are drawn at 6, 4 and 2, so the ring's top part goes one below those
    // of the armed lane: 5, 3 or 1. With no lane armed it gets 7, in front of every row.
    struct Case { int reachLane; int armed; int ringTopOrder; };
    // -1: below every lane.
    const Case cases[] = {{-1, -1, 7}, {0, 0, 5}, {1, 1, 3}, {2, 2, 1}};
    for (const Case& c : cases) {
        const Engine::Vector3 reach =
            c.reachLane < 0 ? Engine::Vector3{0, -50, 0} : LaneAt(c.reachLane).TriggerPos();
        ring->OnFallStart(reach);
        for (int lane = 0; lane < 3; ++lane)
            EXPECT_EQ(LaneAt(lane).MyCollider()->Enabled(), lane == c.armed) << c.reachLane << " lane " << lane;
        EXPECT_EQ(ring->spRingTop->SortingOrder(), c.ringTopOrder) << c.reachLane;
    }
}

// During the settle the other prizes slide on under the landed ring: none of
// them may take the caught one's place, which is the one that pays.
TEST_F(ThrowSettlerTest, OnceTheThrowHasEndedNoPrizeCanBeCaughtUntilTheSettle) {
    // A field with one prize in the middle of each lane, because the fixture's has none. The name
    // hides the fixture's member within this test.
    MainGame::PrizeField field;
    field.Build(Manager().lanes, [&](MainGame::Lane& lane, int laneIndex) {
        field.CreatePrize(PrizeTemplate(), lane, {0, lane.GetPrizeEntryPoint().y, 0}, laneIndex);
    });
    MainGame::ThrowSettler fieldSettler;
    fieldSettler.Wire(*controller, *ring, field, {[this] { settled += "success"; }, [this] { settled += "failure"; }, {}});
    ring->OnFallStart(LaneAt(0).TriggerPos());
    MainGame::Prize& prize = *field.Prizes()[0];
    ASSERT_TRUE(prize.successTrigger->MyCollider()->Enabled()) << "armed under the falling ring";
    ring->OnThrowEnd(EndType::Success);
    // Only the trigger goes off when the throw ends. The body has to stay on, or the landed ring
    // would lose what it rests on during the delay.
    EXPECT_FALSE(prize.successTrigger->MyCollider()->Enabled());
    EXPECT_TRUE(prize.myCollider->MyCollider()->Enabled()) << "the ring still lies on it";
    for (int frame = 0; frame < 60 && settled.empty(); ++frame) host.Frame();
    EXPECT_EQ(settled, "success");
}

TEST_F(ThrowSettlerTest, TheRecordKeepsTheLastFiftyThrowsWithTheirArmedLane) {
    constexpr int kThrows = 60;
    for (int i = 0; i < kThrows; ++i) {
        const int lane = i % 3;
        ring->OnFallStart(LaneAt(lane).TriggerPos());
        // A forced failure settles at once, so the throws can follow each other without running
        // any frames.
        ring->OnThrowEnd(EndType::ForceFailure);
    }
    const auto& records = settler.Throws().Records();
    ASSERT_EQ(records.size(), MainGame::ThrowLog::MaxThrows);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // With 60 throws and room for 50, the first ten are gone: record 0 is throw 10, made at
        // lane 1, and record 49 is throw 59, made at lane 2.
        const int thrown = kThrows - static_cast<int>(MainGame::ThrowLog::MaxThrows) + static_cast<int>(i);
        EXPECT_EQ(records[i].lane, thrown % 3) << "the oldest went first";
        EXPECT_EQ(records[i].outcome, EndType::ForceFailure);
        EXPECT_FALSE(records[i].prize.has_value());
    }
    EXPECT_EQ(settler.Throws().ToJson()[0]["Outcome"], "ForceFailure");
}

}  // namespace
}  // namespace FieldTest
