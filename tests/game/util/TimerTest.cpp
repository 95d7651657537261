/*
 * Checks the timer that counts frame time and reports through three callbacks: one for each
 * counted frame, one for each full interval and one for the end. BeginRecording connects them to
 * counters in the fixture, and the tests step the runtime and compare counters, counts and
 * progress values. Beginning, pausing and stopping differ in what they keep, so several tests
 * begin a second time and see from the frame of the end where the count resumed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/util/Timer.h"

namespace {

// A timer on a headless runtime: every frame is 1/60 s of game time.
class TimerTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}}};
    // A reference bound to a component that the runtime creates, so the runtime must be declared
    // above it.
    Util::Timer& timer = runtime.CreateObject("Timer").AddComponent<Util::Timer>();
    int updates = 0, intervals = 0, timeovers = 0;

    // The counters are not reset here; after a second begin they go on from their old values.
    void BeginRecording(float interval, float endTime) {
        timer.Begin(interval, endTime, [this] { ++updates; }, [this] { ++intervals; }, [this] { ++timeovers; });
    }
    // Frames until the time-over callback, or `limit`.
    int FramesUntilTimeover(int limit) {
        // Counts the frames of this call alone and gives -1 when the limit passes without a
        // time-over.
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Frame();
            if (timeovers > 0) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST_F(TimerTest, CountsSummedFrameTimeAndEndsOnceAtTheEndTimeWithProgressComplete) {
    BeginRecording(0.25f, 1.f);
    runtime.Frame();
    EXPECT_NEAR(timer.TimeoverCount(), 1 / 60.f, 1e-6);
    EXPECT_NEAR(timer.TimeoutProgressPercent(), 1 / 60.f, 1e-6);
    // 1/60 s of a 0.25 s interval is 4/60.
    EXPECT_NEAR(timer.IntervalProgressPercent(), 4 / 60.f, 1e-6);

    // 60 frames of 1/60 s make the second: the end comes on the 60th.
    EXPECT_EQ(FramesUntilTimeover(120), 59);
    // The frame that ends the timer still reports its update.
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(timeovers, 1);
    EXPECT_FALSE(timer.IsBegining());
    EXPECT_EQ(timer.TimeoverCount(), 0.f);
    // The count is back at 0, yet the progress stays complete instead of falling to 0.
    EXPECT_EQ(timer.TimeoutProgressPercent(), 1.f);
    runtime.Frame();
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(timeovers, 1);
}

TEST_F(TimerTest, IntervalsKeepTheirOvershootSoTheyFallOnWholeMultiples) {
    BeginRecording(1.f, 100.f);
    std::vector<int> intervalFrames;
    for (int frame = 1; frame <= 300; ++frame) {
        // Comparing before and after a frame gives the frame of each interval. If every interval
        // restarted from zero, any excess over 1 s would be lost and the later frames would slip.
        const int before = intervals;
        runtime.Frame();
        if (intervals > before) intervalFrames.push_back(frame);
    }
    EXPECT_EQ(intervalFrames, (std::vector<int>{60, 120, 180, 240, 300}));
}

TEST_F(TimerTest, BeginWhileCountingChangesNothing) {
    BeginRecording(1.f, 2.f);
    runtime.Frame();
    int otherCalls = 0;
    timer.Begin(0.01f, 0.05f, [&] { ++otherCalls; }, [&] { ++otherCalls; }, [&] { ++otherCalls; });
    EXPECT_EQ(timer.Interval(), 1.f);
    EXPECT_EQ(timer.EndTime(), 2.f);
    EXPECT_EQ(FramesUntilTimeover(200), 119);  // 120 frames of 1/60 s in all
    EXPECT_EQ(otherCalls, 0);
    // Frame 60 completes the only interval reported; the second falls on frame 120 together with
    // the end.
    EXPECT_EQ(intervals, 1);
}

TEST_F(TimerTest, AnEndThatCompletesAnIntervalInTheSameFrameReportsOnlyTheEnd) {
    BeginRecording(0.5f, 0.5f);
    FramesUntilTimeover(60);
    EXPECT_EQ(timeovers, 1);
    EXPECT_EQ(intervals, 0);
}

TEST_F(TimerTest, PauseKeepsTheCountsForTheNextBegin) {
    // An interval of 10 s lies beyond the end of 1 s, so it plays no part here.
    BeginRecording(10.f, 1.f);
    for (int i = 0; i < 30; ++i) runtime.Frame();
    timer.Pause();
    const double counted = timer.TimeoverCount();
    for (int i = 0; i < 30; ++i) runtime.Frame();
    EXPECT_EQ(timer.TimeoverCount(), counted);
    EXPECT_EQ(updates, 30);

    BeginRecording(10.f, 1.f);
    EXPECT_EQ(FramesUntilTimeover(60), 30);  // the other 30 frames of the 60
}

TEST_F(TimerTest, StopResetsTheCountsWithoutTheTimeoverCallbackAndTheNextBeginStartsFromZero) {
    BeginRecording(10.f, 1.f);
    for (int i = 0; i < 30; ++i) runtime.Frame();
    timer.Stop();
    EXPECT_FALSE(timer.IsBegining());
    EXPECT_EQ(timer.TimeoverCount(), 0.f);
    EXPECT_EQ(timer.IntervalCount(), 0.f);
    EXPECT_EQ(timer.TimeoutProgressPercent(), 1.f);
    EXPECT_EQ(timer.IntervalProgressPercent(), 1.f);
    // 90 frames exceed the 30 that were left, so a timer still running would have called back.
    for (int i = 0; i < 90; ++i) runtime.Frame();
    EXPECT_EQ(timeovers, 0);

    BeginRecording(10.f, 1.f);
    EXPECT_EQ(FramesUntilTimeover(120), 60);
}

// A span of no length is over at once; its progress reads complete, not the
// infinity or NaN of a division by zero.
TEST_F(TimerTest, ASpanOfNoLengthEndsAtTheFirstCountedFrameWithCompleteProgress) {
    // Starts from -1, which no check accepts, so an update callback that does not run is noticed.
    float timeoutProgress = -1, intervalProgress = -1;
    timer.Begin(0.f, 0.f,
                [&] {
                    timeoutProgress = timer.TimeoutProgressPercent();
                    intervalProgress = timer.IntervalProgressPercent();
                },
                [this] { ++intervals; }, [this] { ++timeovers; });
    EXPECT_EQ(FramesUntilTimeover(5), 1);
    EXPECT_EQ(timeoutProgress, 1.f);
    EXPECT_EQ(intervalProgress, 1.f);
    EXPECT_EQ(intervals, 0);
}
