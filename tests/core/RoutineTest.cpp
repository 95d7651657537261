/*
 * Drives a Runtime frame by frame and checks in which frame routines resume and how many fixed
 * steps run. The routines are coroutines that push the frame number, or another value, into
 * `marks`, so comparing that list shows both when and in what order they went on. Expected frame
 * numbers count from 0 at the start of each test, and a frame lasts 1/60 s of unscaled time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {
class Host : public Component {};

struct RoutineTest : ::testing::Test {
    Runtime runtime;
    // Has to stay below `runtime`: members are built in order and this one is made from it.
    Host& host = runtime.CreateObject("host").AddComponent<Host>();
    std::vector<std::int64_t> marks;

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Frame();
    }
};

Routine Frames(std::vector<std::int64_t>& marks) {
    marks.push_back(Time::FrameCount());
    co_await NextFrame();
    marks.push_back(Time::FrameCount());
    co_await NextFrame();
    marks.push_back(Time::FrameCount());
}

Routine Seconds(std::vector<std::int64_t>& marks, float seconds) {
    co_await WaitForSeconds(seconds);
    marks.push_back(Time::FrameCount());
}

// `flag` is a reference that is read anew at each test, so the caller can change it during the
// wait and must keep it alive until then.
Routine Until(std::vector<std::int64_t>& marks, const bool& flag) {
    co_await WaitUntil([&] { return flag; });
    marks.push_back(Time::FrameCount());
}

Routine EndOfFrame(std::vector<std::int64_t>& marks, const int& phase) {
    co_await WaitForEndOfFrame();
    marks.push_back(phase);
}

Routine Forever(std::vector<std::int64_t>& marks) {
    // Has no end of its own: only stopping it, or its object going away, ends the marks.
    for (;;) {
        marks.push_back(Time::FrameCount());
        co_await NextFrame();
    }
}

Routine Outer(std::vector<std::int64_t>& marks) {
    co_await Frames(marks);
    // No frame has this number, so it marks the point where the outer routine takes over again.
    marks.push_back(-1);
}

// Every kind of wait in turn, the first for seconds inside a nested routine.
Routine EveryWait(std::vector<std::int64_t>& marks, const bool& flag) {
    co_await Seconds(marks, 0.5f);
    marks.push_back(Time::FrameCount());
    co_await NextFrame();
    marks.push_back(Time::FrameCount());
    co_await WaitUntil([&] { return flag; });
    marks.push_back(Time::FrameCount());
    co_await WaitForSeconds(0);
    marks.push_back(Time::FrameCount());
}
}  // namespace

TEST_F(RoutineTest, StartsAtOnceThenResumesOncePerFrame) {
    host.StartRoutine(Frames(marks));
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0}));
    // The first of these frames still has number 0, in which the routine started, and resumes
    // nothing. The next two give 1 and 2.
    Run(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledGameTime) {
    host.StartRoutine(Seconds(marks, 0.75f));
    Run(60);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], 45);  // 45 frames of 1/60 s
    marks.clear();
    Time::SetTimeScale(0.5f);
    host.StartRoutine(Seconds(marks, 0.5f));
    Run(70);
    ASSERT_EQ(marks.size(), 1u);
    // At half scale a frame counts as 1/120 s, so 0.5 s takes 60 frames, on top of the 60 already
    // run.
    EXPECT_EQ(marks[0], 60 + 60);
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrame) {
    bool flag = false;
    host.StartRoutine(Until(marks, flag));
    Run(3);
    EXPECT_TRUE(marks.empty());
    flag = true;
    Run(1);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{3}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFrameIsDone) {
    int phase = 0;
    host.StartRoutine(EndOfFrame(marks, phase));
    phase = 7;  // set after the start, before the frame's end
    Run(1);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{7}));
}

TEST_F(RoutineTest, StopByNameAndByHandle) {
    host.StartRoutine("Blink", Forever(marks));
    auto other = host.StartRoutine(Forever(marks));
    // Each routine resumes once here, not twice, as the first frame still has the number they
    // started in.
    Run(2);
    host.StopRoutine("Blink");
    Run(1);
    EXPECT_EQ(marks.size(), 5u);  // two starts, two resumes, then only the unnamed one
    host.StopRoutine(other);
    Run(2);
    EXPECT_EQ(marks.size(), 5u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectDestroyedOrDeactivated) {
    host.StartRoutine(Forever(marks));
    host.Object().SetActive(false);
    Run(2);
    EXPECT_EQ(marks.size(), 1u);
    host.Object().SetActive(true);
    host.StartRoutine(Forever(marks));
    Destroy(&host.Object());
    Run(3);
    // One mark from each start: the first routine must not come back when its object is active
    // again.
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(RoutineTest, EachWaitTakesOverFromTheOneBefore) {
    bool flag = false;
    host.StartRoutine(EveryWait(marks, flag));
    Run(40);
    // Half a second is 30 frames. The outer routine goes on in the same frame as the nested one
    // ends, hence 30 twice.
    EXPECT_EQ(marks, (std::vector<std::int64_t>{30, 30, 31}));
    flag = true;
    Run(3);
    // The flag is seen in frame 40, and a wait of 0 seconds still lasts until the next frame, 41.
    EXPECT_EQ(marks, (std::vector<std::int64_t>{30, 30, 31, 40, 41}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    host.StartRoutine(Outer(marks));
    Run(3);
    EXPECT_EQ(marks, (std::vector<std::int64_t>{0, 1, 2, -1}));
}

namespace {
class Stepper : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};
}  // namespace

TEST(FixedStepTest, AccumulatesFrameTimeIntoWholePhysicsSteps) {
    Runtime runtime;
    auto& stepper = runtime.CreateObject("s").AddComponent<Stepper>();
    for (int i = 0; i < 60; ++i) runtime.Frame();
    // A frame is shorter than a step, so the time left over must carry on from frame to frame, and
    // some frames run no step.
    EXPECT_EQ(stepper.fixedSteps, 50);  // one second of 0.02 s steps
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) runtime.Frame();
    EXPECT_EQ(stepper.fixedSteps, 50);
}
