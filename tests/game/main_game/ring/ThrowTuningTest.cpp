#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>

#include "game/main_game/ring/RingSceneFixture.h"

// Measures the throw's feel with the ring's tuned body and force: the rise of
// the reach point at the top of the flight for upward swipes on the reference
// screen, and the lane that a rise reaches (a lane is reached when the reach
// point clears its top). Prints the table it checks.
namespace {
using namespace RingTest;
using MainGame::Ring;

constexpr int kSwipePixels[] = {190, 310, 600};
constexpr int kSwipeFrames[] = {6, 9, 12};

float LaneRise(int lane) { return FieldLayout::LaneTopY[lane] - FieldLayout::RingSpawnY; }

// The highest lane a rise clears, or -1.
int LaneReachedBy(float rise) {
    int reached = -1;
    for (int lane = 0; lane < 3; ++lane)
        if (rise >= LaneRise(lane)) reached = lane;
    return reached;
}

class ThrowTuningTest : public RingSceneFixture {
protected:
    // The reach point's position at the start of the fall, relative to where it started.
    Engine::Vector3 TopOfThrow(Ring& ring, Engine::Vector2 swipe, int frames) {
        ring.Refresh();
        fallStarts.clear();
        Perform({{0, Swipe(kRingOnScreen, kRingOnScreen + swipe, frames)}});
        framesToTop = RunUntil([&] { return !fallStarts.empty(); }) - frames;
        return fallStarts.empty() ? Engine::Vector3{} : fallStarts.back() - ring.SpawnPosition();
    }

    int framesToTop = 0;  // from the release to the start of the fall
};

TEST_F(ThrowTuningTest, ShortMiddleAndLongSwipesReachTheFrontMiddleAndBackLanesAtEveryNaturalPace) {
    Ring& ring = LoadProbe(WithoutLane());
    std::map<std::pair<int, int>, float> rise;
    std::printf("lane tops above the spawn point: %.2f %.2f %.2f\n", LaneRise(0), LaneRise(1), LaneRise(2));
    std::printf("swipe px | rise (lane, frames from the release to the top) over 6, 9, 12 frames\n");
    for (int pixels : kSwipePixels) {
        std::printf("%8d |", pixels);
        for (int frames : kSwipeFrames) {
            rise[{pixels, frames}] = TopOfThrow(ring, {0, -static_cast<float>(pixels)}, frames).y;
            std::printf(" %6.2f (%2d, %2d)", rise[{pixels, frames}], LaneReachedBy(rise[{pixels, frames}]), framesToTop);
        }
        std::printf("\n");
    }
    // The length picks the lane, whatever the pace of a natural swipe.
    for (int frames : kSwipeFrames)
        for (int lane = 0; lane < 3; ++lane)
            EXPECT_EQ(LaneReachedBy(rise[{kSwipePixels[lane], frames}]), lane) << kSwipePixels[lane] << " px, " << frames;
}

TEST_F(ThrowTuningTest, ASwipesSidewaysPartSteersTheThrow) {
    Ring& ring = LoadProbe(WithoutLane());
    const float straight = TopOfThrow(ring, {0, -310}, 12).x;
    const float right = TopOfThrow(ring, {100, -310}, 12).x;
    const float left = TopOfThrow(ring, {-100, -310}, 12).x;
    std::printf("310 px up with 100 px sideways over 12 frames: x at the top %+.2f, %+.2f (straight %+.2f)\n", right,
                left, straight);
    EXPECT_NEAR(straight, 0, 1e-3f);
    EXPECT_GT(right, 0.5f);
    EXPECT_NEAR(left, -right, 1e-3f);
}

}  // namespace
