/*
 * Exercises the life of a tween from its first frame to its kill: sampling, easing, delay, loops,
 * callbacks, manual control and bad input. Tests build a tween through Tween::To or the Linear
 * helper, which hand the tween a getter and a setter, then move time with Play or with a direct
 * manager.Advance when one long or paused frame matters. The manager inherited from the fixture
 * steps the tweens and the setters write the results back into plain variables. The returned
 * handle outlives its tween, so many tests query it after the kill.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

// Gives the tests one shared float to animate. Tweens from Linear that overlap in time all write
// the same `value`, so tests that compare it keep one of them running at a time.
class TweenTest : public TweenFixture {
protected:
    // A linear tween of `value` from where it is to `end`.
    Tween Linear(float end, float duration) {
        // Both lambdas go through `this`, so a test can change `value` between building and
        // playing and the tween sees it.
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    float value = 0;
};

TEST_F(TweenTest, PlaysFromTheNextFrameWithOutQuadAndLandsExactlyOnItsEnd) {
    value = 0.1f;
    // Built without the helper because no ease may be set here: the default one is under test.
    auto tween = Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 0.7f, 1.f);
    EXPECT_EQ(0.1f, value);
    Play(0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way, so 0.1 + 0.45 = 0.55.
    EXPECT_NEAR(0.1f + 0.6f * 0.75f, value, 1e-5f);
    Play(0.5f);
    // Compared exactly: the last frame must give the end itself, without the rounding of start
    // plus change.
    EXPECT_EQ(0.7f, value);
    EXPECT_FALSE(tween.IsActive());  // auto-killed
    EXPECT_EQ(0, manager.ActiveCount());
}

// A paused game (time scale 0) holds its tweens still; a pause menu's own fade runs on.
TEST_F(TweenTest, ATweenThatIgnoresTheTimeScaleRunsByRealTimeThroughAPause) {
    float menu = 0;
    Linear(1, 0.5f);
    Tween::To<float>([&] { return menu; }, [&](float v) { menu = v; }, 1, 0.5f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale(true);
    // The first argument is scaled time, the second real time. Here the game stands still while
    // the menu gets 0.25 of its 0.5 seconds.
    manager.Advance(0, 0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(menu, 0.5f);
    // Both clocks advance now: `value` has had 0.25 seconds in all, the menu 0.5, which finishes
    // it.
    manager.Advance(0.25f, 0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(menu, 1);
}

TEST_F(TweenTest, TweensIntsVectorsAndColours) {
    int number = 120;
    Vector3 position{0, 0, 0};
    Color color = Color::White();
    Tween::To<int>([&] { return number; }, [&](int n) { number = n; }, 170, 0.5f).SetEase(Ease::Linear);
    Tween::To<Vector3>([&] { return position; }, [&](Vector3 p) { position = p; }, {2, 4, 6}, 1.f)
        .SetEase(Ease::Linear);
    Tween::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1.f).SetEase(Ease::Linear);
    Play(0.25f);
    // Half of the 0.5 seconds has passed: 120 + 50 / 2 = 145.
    EXPECT_EQ(145, number);
    Play(0.25f);
    EXPECT_EQ(170, number);
    EXPECT_EQ((Vector3{1, 2, 3}), position);
    // Alpha blends like the other channels, from 1 in white to 0 in clear.
    EXPECT_EQ((Color{0.5f, 0.5f, 0.5f, 0.5f}), color);
    Play(0.5f);
    EXPECT_EQ((Vector3{2, 4, 6}), position);
    EXPECT_EQ(Color::Clear(), color);
}

TEST_F(TweenTest, CountingNumbersShowWholeStepsOnTheWay) {
    int number = 0;
    std::vector<int> shown;
    Tween::To<int>([&] { return number; }, [&](int n) { number = n; }, 3, 1.f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { shown.push_back(number); });
    Play(1.f);
    // The first update comes after 1/64 second, where 3/64 still shows as 0.
    EXPECT_EQ(0, shown.front());
    EXPECT_EQ(3, shown.back());
    for (int n : shown) EXPECT_TRUE(n >= 0 && n <= 3);
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstPlaysAndARelativeEndIsAnOffset) {
    // The tween is paused before its first frame, so it has not read a start yet. It begins at 2
    // and ends at 2 + 3 = 5; a start read while building would give 3.
    auto tween = Linear(3, 1.f).SetRelative().Pause();
    value = 2;  // changed after building, before playing
    Play(0.5f);
    EXPECT_EQ(2.f, value);
    tween.Play();
    Play(1.f);
    EXPECT_EQ(5.f, value);
}

TEST_F(TweenTest, WaitsOutItsDelayBeforeStarting) {
    std::vector<float> startedAt;
    Linear(1, 1.f).SetDelay(0.5f).OnStart([&] { startedAt.push_back(clock); });
    value = 0.25f;
    // Stops one frame short of the delay, so the next frame ends exactly on it.
    Play(0.5f - kFrame);
    EXPECT_EQ(0.25f, value);
    EXPECT_TRUE(startedAt.empty());
    Play(kFrame);
    // The clock is moved before the manager advances, so the callback sees 0.5, the end of the
    // frame that used up the delay.
    EXPECT_EQ((std::vector<float>{0.5f}), startedAt);
    Play(0.5f);
    EXPECT_EQ(0.625f, value);  // halfway from 0.25 to 1
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case { int loops; LoopType type; float at; float expected; int stepCompletes; bool isActive; };
    // `at` is the time played with loops of one second. At 1.25 a restarting tween is 0.25 into
    // its second loop, while a yoyo has come back from 1 to 0.75. At 3.25 three loops are done and
    // the fourth runs backwards, again giving 0.75.
    const Case kCases[] = {
        {2, LoopType::Restart, 0.5f, 0.5f, 0, true},
        {2, LoopType::Restart, 1.25f, 0.25f, 1, true},
        {2, LoopType::Restart, 2.f, 1.f, 2, false},
        {2, LoopType::Yoyo, 1.25f, 0.75f, 1, true},
        {2, LoopType::Yoyo, 2.f, 0.f, 2, false},
        {3, LoopType::Yoyo, 3.f, 1.f, 3, false},  // an odd count ends at the far end
        {TweenNode::kEndless, LoopType::Yoyo, 3.25f, 0.75f, 3, true},
        {TweenNode::kEndless, LoopType::Restart, 10.5f, 0.5f, 10, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo at " : " restart at ") +
                     std::to_string(c.at));
        value = 0;
        int stepCompletes = 0, completes = 0;
        auto tween = Linear(1, 1.f)
                         .SetLoops(c.loops, c.type)
                         .OnStepComplete([&] { ++stepCompletes; })
                         .OnComplete([&] { ++completes; });
        Play(c.at);
        EXPECT_FLOAT_EQ(c.expected, value);
        EXPECT_EQ(c.stepCompletes, stepCompletes);
        EXPECT_EQ(c.isActive ? 0 : 1, completes);
        EXPECT_EQ(c.isActive, tween.IsActive());
        // An endless tween would go on writing `value` in the next case and call lambdas whose
        // counters have left scope. For cases that already ended this does nothing.
        tween.Kill();
    }
}

TEST_F(TweenTest, ALongFrameSkipsTheWholeLoopsOfAnEndlessTween) {
    int stepCompletes = 0;
    auto tween = Linear(1, 1.f).SetLoops(TweenNode::kEndless).OnStepComplete([&] { ++stepCompletes; });
    // One single frame rather than Play, which would cut the time into small steps and finish each
    // loop in turn.
    manager.Advance(1000.5f);
    EXPECT_EQ(0.5f, value);
    EXPECT_EQ(1, stepCompletes);  // once for the loop it was in; the skipped ones stay silent
    EXPECT_TRUE(tween.IsActive());
    // Elapsed and Duration count all loops by default; passing false asks about the current loop
    // alone. An endless tween therefore has an infinite total but a loop of 1 second.
    EXPECT_EQ(1000.5f, tween.Elapsed());
    EXPECT_EQ(0.5f, tween.Elapsed(false));
    EXPECT_EQ(1.f, tween.Duration(false));
    EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST_F(TweenTest, ControlsAskedFromItsOwnCallbacksRunAfterTheStep) {
    int completes = 0, updates = 0;
    // Declared before it is assigned so that the lambda can capture the handle by reference; by
    // the time the callback runs it holds the tween.
    Tween tween;
    tween = Linear(1, 1.f)
                .OnUpdate([&] {
                    // The count lets only the first update ask for completion, so an update fired
                    // by the jump to the end does not ask again.
                    if (++updates == 1) tween.Complete();
                })
                .OnComplete([&] { ++completes; });
    Play(kFrame);
    EXPECT_EQ(1.f, value);
    EXPECT_EQ(1, completes);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FiresItsCallbacksInOrder) {
    std::vector<std::string> calls;
    // Folds a run of updates into one entry, since their number depends on the frame length. Other
    // names are recorded each time, so a callback fired twice would show.
    auto record = [&](const char* name) {
        return [&calls, name] {
            if (calls.empty() || calls.back() != name || std::string(name) != "update") calls.push_back(name);
        };
    };
    Linear(1, 0.25f)
        .SetLoops(2)
        .OnStart(record("start"))
        .OnUpdate(record("update"))
        .OnStepComplete(record("step"))
        .OnComplete(record("complete"))
        .OnKill(record("kill"));
    Play(1.f);
    // The start fires once, not per loop. The last loop still reports its step before the
    // completion, and the kill comes last.
    const std::vector<std::string> expected = {"start", "update", "step", "update", "step", "complete", "kill"};
    EXPECT_EQ(expected, calls);
}

TEST_F(TweenTest, StopsWithoutTouchingATargetThatIsGone) {
    struct Box { float alpha = 0; };
    auto box = std::make_shared<Box>();
    // The lambdas hold a raw pointer so that they don't keep the box alive themselves; SetTarget
    // is what tells the tween that it is gone.
    Box* raw = box.get();
    int sets = 0, kills = 0;
    auto tween = Tween::To<float>([raw] { return raw->alpha; }, [raw, &sets](float a) { raw->alpha = a, ++sets; }, 1.f,
                                  1.f)
                     .SetTarget(Ref<Box>(box))
                     .OnKill([&] { ++kills; });
    Play(0.25f);
    const int setsBefore = sets;
    box.reset();  // a freed target would show up under the address sanitizer
    Play(0.25f);
    EXPECT_EQ(setsBefore, sets);
    EXPECT_EQ(1, kills);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ControlsOfATweenWhoseTargetIsGoneKillItInstead) {
    auto box = std::make_shared<float>(0.f);
    float* raw = box.get();
    int sets = 0;
    // Without auto-kill the finished tween stays alive, so Restart still has something to act on
    // after the target is freed.
    auto tween = Tween::To<float>([raw] { return *raw; }, [raw, &sets](float v) { *raw = v, ++sets; }, 1.f, 1.f)
                     .SetTarget(box)
                     .SetAutoKill(false);
    Play(1.f);
    const int setsBefore = sets;
    box.reset();
    // A restart would write the start value through the dangling pointer. It must kill the tween
    // instead, and Complete then finds nothing to do.
    tween.Restart();
    tween.Complete();
    EXPECT_EQ(setsBefore, sets);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AKilledTweenCannotBeRestartedOrChanged) {
    int kills = 0;
    auto tween = Linear(1, 1.f).OnKill([&] { ++kills; });
    Play(0.5f);
    tween.Kill();
    const float stopped = value;
    // Each call on a dead handle returns a handle, so chains keep working. The callback passed at
    // the end must be dropped, not called.
    tween.Restart().Play().Goto(0.9f).Complete().OnComplete([] { FAIL() << "a killed tween has no callbacks"; });
    tween.Kill();
    Play(1.f);
    EXPECT_EQ(stopped, value);
    EXPECT_EQ(1, kills);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // A dead handle answers with neutral values: zero duration and no id.
    EXPECT_EQ(0.f, tween.Duration());
    EXPECT_FALSE(tween.Id().has_value());
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
    int updates = 0, kills = 0, completes = 0;
    Tween tween;
    tween = Linear(1, 1.f)
                .OnUpdate([&] {
                    ++updates;
                    tween.Kill();
                })
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
    // Plays past the full duration to show that neither another update nor a completion follows
    // the kill.
    Play(2.f);
    EXPECT_EQ(1, updates);
    EXPECT_EQ(1, kills);
    EXPECT_EQ(0, completes);
}

TEST_F(TweenTest, AStepCompletionThatKillsItsLoopingTweenEndsALongFrameThere) {
    int stepCompletes = 0;
    Tween tween;
    tween = Linear(1, 0.25f).SetLoops(5).OnStepComplete([&] {
        ++stepCompletes;
        tween.Kill();
    });
    // Ten seconds would cover all five loops in one frame. The kill in the first step completion
    // must break off that work, leaving `value` at the end of loop one.
    manager.Advance(10.f);
    EXPECT_EQ(1, stepCompletes);
    EXPECT_EQ(1.f, value);
}

TEST_F(TweenTest, AnOnCompleteThatRestartsItsTweenReplaysIt) {
    int completes = 0;
    Tween tween;
    tween = Linear(1, 0.5f).OnComplete([&] {
        // Restarts only the first time; otherwise the tween would replay forever.
        if (++completes < 2) tween.Restart();
    });
    Play(0.5f);
    EXPECT_TRUE(tween.IsActive());
    // The restart rewinds at once, within the frame that completed the tween, and auto-kill must
    // not remove it afterwards.
    EXPECT_EQ(0.f, value);  // back at the start
    Play(0.25f);
    EXPECT_EQ(0.5f, value);
    Play(0.25f);
    EXPECT_EQ(2, completes);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TweensMadeInCallbacksStartOnTheNextFrame) {
    float other = 0;
    Linear(1, 0.25f).OnComplete([&] {
        Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.25f).SetEase(Ease::Linear);
        // The new tween has not had a frame yet but must already count as one of the manager's.
        manager.KillAll();  // reaches the tween just made as well
    });
    Play(0.25f);
    EXPECT_EQ(0.f, other);
    EXPECT_EQ(0, manager.ActiveCount());

    // Runs from 1 back to 0. The tween made in its completion gets none of that frame's time, so
    // 0.125 of its 0.25 seconds later it is exactly halfway.
    Linear(0, 0.25f).OnComplete([&] {
        Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.25f).SetEase(Ease::Linear);
    });
    Play(0.25f);
    EXPECT_EQ(0.f, other);
    Play(0.125f);
    EXPECT_EQ(0.5f, other);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillWithCompletionFiresBoth) {
    std::vector<std::string> calls;
    auto tween = Linear(1, 1.f)
                     .OnComplete([&] { calls.push_back("complete"); })
                     .OnKill([&] { calls.push_back("kill"); });
    Play(0.25f);
    // Passing true completes the tween first, so it jumps to its end and fires OnComplete before
    // OnKill.
    tween.Kill(true);
    EXPECT_EQ(1.f, value);
    EXPECT_EQ((std::vector<std::string>{"complete", "kill"}), calls);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    int completes = 0;
    auto tween = Linear(1, 1.f).SetLoops(TweenNode::kEndless, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Play(1.25f);  // on the way back
    // There is no last loop to jump to, so the current one decides: the second yoyo loop runs from
    // 1 to 0 and ends at 0.
    tween.Complete();
    EXPECT_EQ(0.f, value);
    EXPECT_EQ(1, completes);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, GotoJumpsAndPausesUnlessToldToPlay) {
    // Auto-kill is off so that the handle can still be asked about completion at the end.
    auto tween = Linear(1, 1.f).SetAutoKill(false);
    // Works before any frame was played: the start is read at this point.
    tween.Goto(0.5f);
    EXPECT_EQ(0.5f, value);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(0.5f, tween.Elapsed());
    Play(0.25f);
    EXPECT_EQ(0.5f, value);
    // The second argument keeps it playing, so 0.25 plus another 0.25 seconds gives 0.5.
    tween.Goto(0.25f, true);
    Play(0.25f);
    EXPECT_EQ(0.5f, value);
    // A time past the end is held to the end.
    tween.Goto(5);
    EXPECT_EQ(1.f, value);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, APausedTweenHoldsUntilPlayed) {
    auto tween = Linear(1, 1.f);
    Play(0.25f);
    tween.Pause();
    Play(0.5f);
    EXPECT_EQ(0.25f, value);
    tween.Play();
    Play(0.25f);
    EXPECT_EQ(0.5f, value);
}

TEST_F(TweenTest, AnglesTurnTheShortWayUnlessTurningDirectly) {
    struct Case { float start; float end; RotateMode mode; bool isRelative; float expectedEnd; };
    // The shortest way keeps the turn within half a circle and leaves the result unwrapped: 350 to
    // 10 becomes +20 and ends at 370, 0 to 270 becomes -90. Direct takes the numbers as given, and
    // a relative 30 is added to 20.
    const Case kCases[] = {
        {350, 10, RotateMode::Shortest, false, 370},  {10, 350, RotateMode::Shortest, false, -10},
        {0, -40, RotateMode::Shortest, false, -40},   {0, 270, RotateMode::Shortest, false, -90},
        {0, 270, RotateMode::Direct, false, 270},     {20, 30, RotateMode::Shortest, true, 50},
        {0, 720, RotateMode::Direct, false, 720},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        float angle = c.start;
        Tween::ToAngle([&] { return angle; }, [&](float a) { angle = a; }, c.end, 1.f, c.mode)
            .SetRelative(c.isRelative)
            .SetEase(Ease::Linear);
        Play(0.5f);
        // The midpoint tells the direction: 350 to 370 passes 360, where the long way would pass
        // 180.
        EXPECT_NEAR((c.start + c.expectedEnd) / 2, angle, 1e-3f);
        Play(0.5f);
        EXPECT_NEAR(c.expectedEnd, angle, 1e-3f);
    }
}

TEST_F(TweenTest, EasesByAnAnimationCurve) {
    // Two keys with flat tangents make a smooth step, 3t² - 2t³. At 0.25 that is 0.1875 - 0.03125
    // = 0.15625.
    Linear(1, 1.f).SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    Play(0.25f);
    EXPECT_NEAR(0.15625f, value, 1e-5f);
    Play(0.75f);
    EXPECT_EQ(1.f, value);

    LogCapture log;
    value = 0;
    Linear(1, 1.f).SetEase(AnimationCurve());  // no keys: keeps its ease
    Play(0.5f);
    EXPECT_EQ(0.5f, value);
    EXPECT_EQ(1, log.Count(LogLevel::Error, "ease curve"));
}

TEST_F(TweenTest, TheManagerKillsByIdAndByTarget) {
    auto target = std::make_shared<int>(0);
    int kills = 0;
    auto countKill = [&] { ++kills; };
    auto unnamed = Linear(1, 1.f).OnKill(countKill);
    auto seven = Linear(1, 1.f).SetId(7).OnKill(countKill);
    // Id 0 is a real id, distinct from having none: Kill(0) must leave the unnamed tween alone.
    auto zero = Linear(1, 1.f).SetId(0).OnKill(countKill);
    auto targeted = Linear(1, 1.f).SetTarget(target).OnKill(countKill);
    EXPECT_EQ(4, manager.ActiveCount());
    EXPECT_EQ(1, manager.Kill(0));
    EXPECT_FALSE(zero.IsActive());
    EXPECT_TRUE(unnamed.IsActive());
    EXPECT_EQ(7, seven.Id());
    EXPECT_EQ(1, manager.Kill(7));
    // The target is matched by its address, so the caller needs no owning pointer.
    EXPECT_EQ(1, manager.KillTweensOf(target.get()));
    EXPECT_FALSE(targeted.IsActive());
    // Zero, seven and the targeted one; the unnamed tween is left for KillAll.
    EXPECT_EQ(3, kills);
    EXPECT_EQ(1, manager.KillAll());
    Play(kFrame);
    EXPECT_EQ(0, manager.ActiveCount());
}

TEST_F(TweenTest, BadInputIsLoggedAndChangesNothing) {
    LogCapture log;
    auto tween = Linear(1, 1.f);
    manager.Advance(-1);
    // NaN fails every ordinary comparison, so a plain check for negative time would let it
    // through.
    manager.Advance(std::nanf(""));
    EXPECT_EQ(0.f, value);
    EXPECT_EQ(2, log.Count(LogLevel::Error, "frame time"));

    // An empty getter still yields a handle, but one with no tween behind it.
    auto noGetter = Tween::To<float>({}, [](float) {}, 1.f, 1.f);
    EXPECT_FALSE(noGetter.IsActive());
    EXPECT_EQ(1, log.Count(LogLevel::Error, "getter and a setter"));

    Linear(1, -2.f);
    EXPECT_EQ(1, log.Count(LogLevel::Error, "duration"));
    tween.Goto(std::nanf(""));
    EXPECT_EQ(1, log.Count(LogLevel::Error, "Goto"));
}

TEST_F(TweenTest, AdvancingFromInsideACallbackIsRefused) {
    LogCapture log;
    Linear(1, 1.f).OnUpdate([&] { manager.Advance(1.f); });
    // Had a nested call been obeyed, the first update would already have carried the tween to 1.
    // The count is a minimum because every update asks again.
    Play(0.5f);
    EXPECT_EQ(0.5f, value);
    EXPECT_GE(log.Count(LogLevel::Error, "inside a tween callback"), 1);
}

TEST_F(TweenTest, ATweenWithoutDurationCompletesOnItsFirstFrame) {
    int completes = 0;
    // Zero is a valid duration, unlike the negative one refused above, and must still fire the
    // completion.
    Linear(4, 0.f).OnComplete([&] { ++completes; });
    Play(kFrame);
    EXPECT_EQ(4.f, value);
    EXPECT_EQ(1, completes);
}

}  // namespace
