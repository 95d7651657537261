/*
 * Runs a countdown that shows its number on a label and the progress of each step on a gauge
 * image, one frame at a time on a bare runtime. Create builds the objects, BeginCountdown starts
 * the timer with a callback that raises the timeouts member, and RunCountdown then steps frames
 * until that member changes or its limit is reached. Along the way it records the numbers and fill
 * amounts that the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/util/CircleCountdownTimer.h"

namespace {

class CircleCountdownTimerTest : public ::testing::Test {
protected:
    // The gauge image and the timer on one object, the number on a child, as the result window has them.
    Util::CircleCountdownTimer& Create(Engine::ImageType gaugeType, int count = 3, int interval = 1) {
        runtime.Instantiate({"Countdown", [&](Engine::SceneObject& root) {
                                 gauge = &root.AddComponent<Engine::Image>();
                                 // The type is set while the object is being built, because the
                                 // timer reports a wrong one before any countdown begins.
                                 gauge->SetType(gaugeType);
                                 label = &root.CreateChild("Number").AddComponent<Engine::Label>();
                                 timer = &root.AddComponent<Util::CircleCountdownTimer>();
                                 timer->timeLabel = label;
                                 timer->setCount = count;
                                 timer->setInterval = interval;
                             }});
        return *timer;
    }

    // Every number shown, and the frame of the time-out (-1: none within `limit` frames).
    int RunCountdown(int limit) {
        // Starts from the text already on the label, so BeginCountdown must come first. Later
        // texts are added only when they change, which leaves the sequence of numbers without
        // repeats.
        shown = {label->Text()};
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Frame();
            if (shown.back() != label->Text()) shown.push_back(label->Text());
            // One entry a frame, the time-out frame included, so fills[n] belongs to frame n + 1.
            fills.push_back(gauge->FillAmount());
            if (timeouts > 0) return frame;
        }
        return -1;
    }

    // Declared before the runtime, so it is already capturing when the runtime is built and
    // outlives it.
    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}}};
    Engine::Image* gauge = nullptr;
    Engine::Label* label = nullptr;
    Util::CircleCountdownTimer* timer = nullptr;
    std::vector<std::string> shown;
    std::vector<float> fills;
    int timeouts = 0;
};

}  // namespace

TEST_F(CircleCountdownTimerTest, CountsThreeTwoOneThenHidesAndCallsBackAtThreeSecondsNeverShowingZero) {
    Create(Engine::ImageType::Filled).BeginCountdown([this] { ++timeouts; });
    EXPECT_EQ(timer->TimeGauge(), gauge);
    EXPECT_TRUE(gauge->Enabled());
    EXPECT_TRUE(label->Enabled());

    EXPECT_EQ(RunCountdown(400), 180);  // 3 s of summed 1/60 s frames
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    // The count stays at the last number shown; the end does not take it to 0.
    EXPECT_EQ(timer->LocalTime(), 1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(gauge->Enabled());
    EXPECT_FALSE(label->Enabled());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(CircleCountdownTimerTest, TheGaugeFillsOncePerStepAndStartsEmptyAgainAfterEach) {
    Create(Engine::ImageType::Filled, 2, 1).BeginCountdown([this] { ++timeouts; });
    RunCountdown(200);
    // An assert rather than an expect, since the lines below index up to fills[60]. A full run of
    // 2 s gives 120 entries.
    ASSERT_GT(fills.size(), 62u);
    EXPECT_NEAR(fills[29], 0.5f, 0.01f);  // half a second in
    EXPECT_EQ(fills[59], 1.f);            // the step's frame: full, never above
    // Frame 61 is the first of the second step, so the gauge is back at one frame's worth.
    EXPECT_NEAR(fills[60], 1 / 60.f, 1e-4f);
    for (float fill : fills) EXPECT_LE(fill, 1.f);
}

TEST_F(CircleCountdownTimerTest, EditorSetCountAndIntervalStepTheNumber) {
    Create(Engine::ImageType::Filled, 6, 2).BeginCountdown([this] { ++timeouts; });
    EXPECT_EQ(RunCountdown(600), 360);
    // The number drops by one per step, not by the interval: 6 s in steps of 2 s make three steps
    // and 360 frames.
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4"}));
}

TEST_F(CircleCountdownTimerTest, AGaugeThatIsNotFilledLogsTheErrorAndTheCountdownStillRuns) {
    Create(Engine::ImageType::Simple);
    // The error is already there after Create, before the countdown is started.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "画像タイプをFilledにしてください"), 1);
    timer->BeginCountdown([this] { ++timeouts; });
    EXPECT_EQ(RunCountdown(400), 180);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(timeouts, 1);
}

TEST_F(CircleCountdownTimerTest, StopHidesGaugeAndNumberAndNeverCallsBack) {
    Create(Engine::ImageType::Filled).BeginCountdown([this] { ++timeouts; });
    runtime.Frame();
    timer->Stop();
    EXPECT_FALSE(gauge->Enabled());
    EXPECT_FALSE(label->Enabled());
    // 400 frames are well past the 180 that the countdown would have needed.
    EXPECT_EQ(RunCountdown(400), -1);
}
