/*
 * Checks a countdown that writes its remaining time to a label as hours, minutes and seconds, and
 * that hides the label and calls back at the end. The constructor builds label and timer on one
 * object, and the tests begin a countdown from a duration or from two dates and then step the
 * runtime frame by frame. Most expected values are frame counts at 1/60 s a frame, so they also
 * catch rounding that builds up over long spans. The timeouts member links the callback to the
 * loops that wait for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/util/CountdownTimer.h"

using namespace std::chrono_literals;

namespace {

Engine::LocalDateTime At(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second};
}

class CountdownTimerTest : public ::testing::Test {
protected:
    CountdownTimerTest() {
        Engine::SceneObject& object = runtime.Instantiate({"Countdown", [this](Engine::SceneObject& root) {
                                                               label = &root.AddComponent<Engine::Label>();
                                                               timer = &root.AddComponent<Util::CountdownTimer>();
                                                               timer->timeLabel = label;
                                                           }});
        (void)object;
    }

    // Frames until the time-out callback, or -1 after `limit` frames.
    int FramesUntilTimeout(int limit) {
        // Counts only the frames run by this call. The timeouts member must be 0 beforehand, or
        // the first frame is returned at once.
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Frame();
            if (timeouts > 0) return frame;
        }
        return -1;
    }
    Util::Timer::Callback CountTimeouts() {
        return [this] { ++timeouts; };
    }

    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}}};
    Engine::Label* label = nullptr;
    Util::CountdownTimer* timer = nullptr;
    int timeouts = 0;
};

}  // namespace

TEST_F(CountdownTimerTest, TheLabelIsEmptyUntilACountdownBegins) { EXPECT_EQ(label->Text(), ""); }

TEST_F(CountdownTimerTest, ShowsTheRemainingTimeAsTotalHoursMinutesAndSeconds) {
    struct Case {
        Engine::LocalDateTime base, target;
        const char* shown;
    };
    // Hours do not wrap into days: from the 5th at 10:00:00 to the 6th at 11:01:01 is 25:01:01. In
    // the leap day case, one second leads to 29 February and that whole day adds 24 hours.
    const Case cases[] = {
        {At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 16, 0, 0), "06:00:00"},
        {At(2024, 3, 5, 10, 0, 0), At(2024, 3, 6, 11, 1, 1), "25:01:01"},
        {At(2024, 2, 28, 23, 59, 59), At(2024, 3, 1, 0, 0, 0), "24:00:01"},  // over a leap day
        {At(2024, 3, 1, 0, 0, 0), At(2024, 3, 5, 4, 0, 9), "100:00:09"},
        {At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 10, 0, 0), "00:00:00"},
        {At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 9, 0, 0), "00:00:00"},  // already passed: never negative
    };
    for (const Case& c : cases) {
        // Without the stop, the next begin would meet a running countdown and keep its end. Stop
        // also hides the label, so the check below shows that beginning makes it visible again.
        timer->Stop();
        timer->BeginCountdown(c.base, c.target, nullptr);
        EXPECT_EQ(label->Text(), c.shown) << c.base.ToString() << " -> " << c.target.ToString();
        EXPECT_TRUE(label->Enabled());
    }
}

TEST_F(CountdownTimerTest, CountsDownOnceASecondThenHidesTheLabelAndCallsBack) {
    timer->BeginCountdown(3s, CountTimeouts());
    std::vector<std::string> shown{label->Text()};
    // The 240 frames are 4 s, a bound that ends the loop if the callback of the 3 s countdown does
    // not come.
    for (int frame = 0; frame < 240 && timeouts == 0; ++frame) {
        runtime.Frame();
        if (shown.back() != label->Text()) shown.push_back(label->Text());
    }
    // No 00:00:00 appears, because the time-out comes on the frame that would have shown it.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01"}));
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(label->Enabled());
    EXPECT_FALSE(timer->IsBegining());
}

TEST_F(CountdownTimerTest, ATargetNotAfterItsBaseEndsAtTheFirstCountedFrame) {
    for (const auto& target : {At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 9, 59, 55)}) {
        // The first pass leaves a time-out counted, which would make the second look finished
        // whatever the timer did.
        timeouts = 0;
        timer->BeginCountdown(At(2024, 3, 5, 10, 0, 0), target, CountTimeouts());
        EXPECT_EQ(FramesUntilTimeout(3), 1) << target.ToString();
        EXPECT_FALSE(label->Enabled());
    }
}

// One day, one hour, one minute and one and a half seconds, counted at half a
// second a frame: the half second decides the frame of the end.
TEST_F(CountdownTimerTest, ALongCountdownEndsAfterTheWholeSpanFractionIncluded) {
    Engine::Time::SetTimeScale(30);  // 1/60 s frames scaled to 0.5 s
    // 86400 + 3600 + 60 + 1.5 = 90061.5 s, which at 0.5 s a frame takes 180123 frames.
    const std::chrono::duration<double> span = 24h + 1h + 1min + 1.5s;
    timer->BeginCountdown(span, CountTimeouts());
    // The label drops the half second that the end still counts.
    EXPECT_EQ(label->Text(), "25:01:01");
    EXPECT_EQ(FramesUntilTimeout(200000), 180123);  // 180122 half seconds fall short by one half
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(label->Enabled());
}

// Six hours of 1/60 s frames: every second of the label falls on its frame and
// the end on the frame the label would read 00:00:00, not a frame before.
TEST_F(CountdownTimerTest, ASixHourCountdownEndsOnItsSecondWithItsLabelRightAllTheWay) {
    constexpr int kSeconds = 6 * 3600;
    timer->BeginCountdown(std::chrono::seconds(kSeconds), CountTimeouts());
    int wrongLabels = 0;
    // Stops one second short, after 21599 s, so that the last 60 frames can be counted on their
    // own below.
    for (int second = 1; second < kSeconds && timeouts == 0; ++second) {
        for (int frame = 0; frame < 60; ++frame) runtime.Frame();
        // Mismatches are counted instead of expected one by one, so a drift gives one failure and
        // not thousands.
        if (timer->MyTimeSpan() != std::chrono::seconds(kSeconds - second)) ++wrongLabels;
    }
    EXPECT_EQ(wrongLabels, 0);
    EXPECT_EQ(label->Text(), "00:00:01");
    EXPECT_EQ(FramesUntilTimeout(120), 60) << "the end comes on the 1 296 000th frame";
    EXPECT_FALSE(label->Enabled());
}

TEST_F(CountdownTimerTest, BeginningWhileCountingReplacesTheShownTimeAndCallbackButKeepsTheRunningEnd) {
    int firstTimeouts = 0;
    timer->BeginCountdown(10s, [&] { ++firstTimeouts; });
    for (int i = 0; i < 120; ++i) runtime.Frame();
    const double counted = timer->TimeoverCount();

    timer->BeginCountdown(5s, CountTimeouts());
    EXPECT_EQ(label->Text(), "00:00:05");
    // The end stays at the 10 s of the first begin, although the label now starts from 5 s.
    EXPECT_EQ(timer->EndTime(), 10.f);
    EXPECT_EQ(timer->TimeoverCount(), counted);

    // The running end, 10 s after the first begin, shows the shortened time
    // running out without going below zero.
    const int framesLeft = FramesUntilTimeout(600);
    // 2 of the 10 s are gone, so about 480 frames remain. An end moved to the new 5 s would come
    // after about 300 and fail here.
    EXPECT_GT(framesLeft, 6 * 60);
    EXPECT_LE(framesLeft, 8 * 60 + 1);
    // The shown 5 s run out about 3 s before the end, and the label waits at zero until then.
    EXPECT_EQ(label->Text(), "00:00:00");
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(firstTimeouts, 0);
}

TEST_F(CountdownTimerTest, StopHidesTheLabelAndNeverCallsBack) {
    timer->BeginCountdown(2s, CountTimeouts());
    for (int i = 0; i < 30; ++i) runtime.Frame();
    timer->Stop();
    EXPECT_FALSE(label->Enabled());
    // 300 frames are 5 s, well beyond the 1.5 s that were left.
    EXPECT_EQ(FramesUntilTimeout(300), -1);
}
