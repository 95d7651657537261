/*
 * Checks how a Sequence places its steps on a timeline and plays them: order of callbacks, loops,
 * playing backwards, jumping, killing, nesting and targets that go away. The tests build sequences
 * from linear tweens of plain floats, move time on with Play or with one long manager.Advance, and
 * then compare the floats and the names that handlers left in calls. Steps are added before the
 * sequence first plays, and from then on the sequence alone drives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    // A linear tween of `target` from where it is to `end`.
    static Tween Linear(float& target, float end, float duration) {
        // The getter and setter hold a reference to target, so it must outlive the tween. With
        // linear easing the value follows the time directly: halfway through, it is halfway to
        // end.
        return Tween::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    std::function<void()> Record(std::string name) {
        // The handler keeps its own copy of the name but points back at the fixture, whose calls
        // list it adds to.
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
    float a = 0, b = 0;
};

TEST_F(SequenceTest, PlacesStepsByAppendJoinInsertAndIntervals) {
    using Build = std::function<void(Sequence&, Tween&, Tween&)>;
    struct Case { const char* name; Build build; float startA, startB, duration; };
    // Append starts at the end so far, Join at the start of the step or interval placed last, and
    // Insert at the time given. PrependInterval moves what is there: x goes from 0 to 0.5, and the
    // Join after it starts with the interval at 0.
    const Case kCases[] = {
        {"append, append", [](Sequence& s, Tween& x, Tween& y) { s.Append(x).Append(y); }, 0, 1, 1.5f},
        {"append, join", [](Sequence& s, Tween& x, Tween& y) { s.Append(x).Join(y); }, 0, 0, 1},
        {"append, insert", [](Sequence& s, Tween& x, Tween& y) { s.Append(x).Insert(0.25f, y); }, 0, 0.25f, 1},
        {"interval, append, join",
         [](Sequence& s, Tween& x, Tween& y) { s.AppendInterval(0.25f).Append(x).Join(y); }, 0.25f, 0.25f, 1.25f},
        {"append, interval, join",  // joins the interval
         [](Sequence& s, Tween& x, Tween& y) { s.Append(x).AppendInterval(0.5f).Join(y); }, 0, 1, 1.5f},
        {"append, prepend interval, join",
         [](Sequence& s, Tween& x, Tween& y) { s.Append(x).PrependInterval(0.5f).Join(y); }, 0.5f, 0, 1.5f},
        {"insert after the end", [](Sequence& s, Tween& x, Tween& y) { s.Insert(2, x).Join(y); }, 2, 2, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The start handlers read the fixture's clock, so each case needs it back at 0. Earlier
        // cases leave a and b at 1, which does no harm because only times are checked.
        clock = 0;
        float startA = -1, startB = -1;
        Tween x = Linear(a, 1, 1.f).OnStart([&] { startA = clock; });
        Tween y = Linear(b, 1, 0.5f).OnStart([&] { startB = clock; });
        Sequence s = Sequence::Create();
        c.build(s, x, y);
        EXPECT_EQ(c.duration, s.Duration());
        float lastUpdate = 0;
        s.OnUpdate([&] { lastUpdate = clock; });
        while (s.IsActive()) Play(kFrame);
        // The last update comes in the frame that reaches the duration. The exact comparison needs
        // a kFrame whose steps add up to these times without rounding.
        EXPECT_EQ(c.duration, lastUpdate);
        // Each step starts in the frame that reaches its start; a start at 0 in the first frame.
        EXPECT_EQ(std::max(c.startA, kFrame), startA);
        EXPECT_EQ(std::max(c.startB, kFrame), startB);
    }
}

TEST_F(SequenceTest, ALongFrameFiresEveryStepInTimeOrderAndEndsExactly) {
    auto s = Sequence::Create();
    s.Append(Linear(a, 0.3f, 0.5f).OnComplete(Record("a done")))
        .AppendCallback(Record("callback 1"))
        .Append(Linear(b, 0.7f, 0.5f).OnStart(Record("b start")).OnComplete(Record("b done")))
        .Join(Linear(a, 0.9f, 0.25f).OnComplete(Record("joined done")))
        .AppendCallback(Record("callback 2"))
        .OnComplete(Record("sequence done"));
    // The timeline is 1 second long: the first tween ends at 0.5, then b and the joined tween
    // start together and end at 1 and 0.75. One advance covers it all, and the calls must come in
    // order of these times, not in the order the steps were added.
    manager.Advance(10.f);
    const std::vector<std::string> expected = {"a done", "callback 1", "b start", "joined done",
                                               "b done", "callback 2", "sequence done"};
    EXPECT_EQ(expected, calls);
    // Both tweens of a run within the same advance, and the later one must have the last word.
    EXPECT_EQ(0.9f, a);
    EXPECT_EQ(0.7f, b);
}

TEST_F(SequenceTest, AStepCompletesWhenItsPartEnds) {
    auto s = Sequence::Create();
    s.Append(Linear(a, 1, 1.f).OnComplete(Record("a"))).Append(Linear(b, 1, 1.f)).OnComplete(Record("sequence"));
    // After 1 second the first step is over but the sequence is only half done, so just the step's
    // completion has fired.
    Play(1.f);
    EXPECT_EQ(std::vector<std::string>{"a"}, calls);
    EXPECT_EQ(1.f, a);
    Play(0.5f);
    EXPECT_EQ(0.5f, b);
    Play(0.5f);
    EXPECT_EQ((std::vector<std::string>{"a", "sequence"}), calls);
}

// The cover fade of a scene change: built once, paused at once, played
// forward to cover and backwards to uncover, its step completions telling
// when each end is reached.
TEST_F(SequenceTest, AKeptFadePlaysForwardAndBackToItsOriginalValue) {
    float alpha = 0;
    bool isFading = false;
    auto fade = Sequence::Create();
    // Without auto-kill the sequence survives reaching its end and can be played again.
    // OnStepComplete fires on reaching either end, so each run toggles isFading once.
    fade.Append(Linear(alpha, 1, 0.15f)).SetAutoKill(false).Pause().OnStepComplete([&] { isFading = !isFading; });
    Play(0.5f);
    EXPECT_EQ(0.f, alpha);
    EXPECT_FALSE(isFading);

    // The second round starts from where the first left the sequence, which shows that it can be
    // reused.
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        fade.PlayForward();
        Play(0.15f);
        EXPECT_EQ(1.f, alpha);
        EXPECT_TRUE(isFading);
        EXPECT_FALSE(fade.IsPlaying());
        EXPECT_TRUE(fade.IsActive());
        // Waiting must not move the position: 0.075 back from the end is half of 0.15, so alpha
        // comes to 0.5 below only if the sequence stayed exactly at its end.
        Play(0.25f);  // waits covered while the next scene loads

        fade.PlayBackwards();
        Play(0.075f);
        EXPECT_NEAR(0.5f, alpha, 1e-5f);
        EXPECT_TRUE(isFading);
        Play(0.075f);
        EXPECT_EQ(0.f, alpha);
        EXPECT_FALSE(isFading);
        EXPECT_FALSE(fade.IsPlaying());
    }
}

TEST_F(SequenceTest, PlayingBackwardsFiresCallbacksInReverseOrder) {
    auto s = Sequence::Create();
    s.AppendCallback(Record("0"))
        .Append(Linear(a, 1, 0.5f))
        .AppendCallback(Record("1"))
        .Append(Linear(b, 1, 0.5f))
        .AppendCallback(Record("2"))
        .SetAutoKill(false);
    Play(1.f);
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2"}), calls);
    calls.clear();
    // The callbacks at the two ends count as crossed on the way back too: "2" sits at the very end
    // and "0" at the very start.
    s.PlayBackwards();
    Play(1.f);
    EXPECT_EQ((std::vector<std::string>{"2", "1", "0"}), calls);
    EXPECT_EQ(0.f, a);
    EXPECT_EQ(0.f, b);
}

TEST_F(SequenceTest, AnEndlessStepPlaysOneLoopPerPass) {
    LogCapture log;
    int completes = 0;
    auto s = Sequence::Create();
    // An endless step would leave the sequence without an end, so it is cut to one loop with a
    // warning, and the duration is 0.5 + 0.5 = 1. That single loop runs forward, which leaves a at
    // 1 in spite of the Yoyo.
    s.Append(Linear(a, 1, 0.5f).SetLoops(TweenNode::kEndless, LoopType::Yoyo))
        .Append(Linear(b, 1, 0.5f))
        .OnComplete([&] { ++completes; });
    EXPECT_EQ(1, log.Count(LogLevel::Warning, "endless"));
    EXPECT_EQ(1.f, s.Duration());
    Play(1.f);
    EXPECT_EQ(1.f, a);
    EXPECT_EQ(1.f, b);
    EXPECT_EQ(1, completes);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ALoopingSequenceWithoutDurationDoesNotHangTheFrame) {
    int endless = 0, counted = 0;
    Sequence::Create().AppendCallback([&] { ++endless; }).SetLoops(TweenNode::kEndless);
    auto three = Sequence::Create();
    three.AppendCallback([&] { ++counted; }).SetLoops(3);
    // A pass here takes no time, so any number of them would fit in a frame. Endless looping
    // therefore has to wait for the next frame after each pass, while a finite count can be run
    // through in the first.
    Play(4 * kFrame);
    EXPECT_EQ(4, endless);  // one pass per frame
    EXPECT_EQ(3, counted);  // all of a finite count at once
    EXPECT_FALSE(three.IsActive());
}

// The present icon's attention loop: a pause, then a swell; each loop starts
// over from the start values.
TEST_F(SequenceTest, RestartLoopsBeginAgainFromTheStartValues) {
    float scale = 1;
    Sequence::Create().AppendInterval(1).Append(Linear(scale, 1.1f, 0.5f)).SetLoops(TweenNode::kEndless);
    // A loop lasts 1 + 0.5 = 1.5 seconds. At 1.25 the swell is half done, and at 2.75, which is
    // 1.25 into the second loop, it is there again.
    Play(1.25f);
    EXPECT_NEAR(1.05f, scale, 1e-5f);
    Play(0.5f);  // 0.25 into the second loop's pause
    EXPECT_EQ(1.f, scale);
    Play(1.f);
    EXPECT_NEAR(1.05f, scale, 1e-5f);
}

// A breathing button: one scale tween, looping up and down without end.
TEST_F(SequenceTest, YoyoLoopsPlayEveryOtherPassBackwards) {
    float scale = 1;
    Sequence::Create().Append(Linear(scale, 1.5f, 0.5f)).SetLoops(TweenNode::kEndless, LoopType::Yoyo);
    // A pass lasts 0.5 seconds, so 0.75 is halfway back down, 1 is the bottom and 1.25 is halfway
    // up again.
    Play(0.75f);
    EXPECT_EQ(1.25f, scale);
    Play(0.25f);
    EXPECT_EQ(1.f, scale);
    Play(0.25f);
    EXPECT_EQ(1.25f, scale);
}

TEST_F(SequenceTest, RestartRewindsTheValuesAndPlaysAgain) {
    auto s = Sequence::Create();
    s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetDelay(0.25f).SetAutoKill(false);
    Play(1.25f);
    EXPECT_TRUE(s.IsComplete());
    a = b = 0.5f;  // whatever happened to them meanwhile
    // Restart writes the start values back at once, without waiting for the delay, so the 0.5 set
    // above does not become a new starting point.
    s.Restart();
    EXPECT_EQ(0.f, a);
    EXPECT_EQ(0.f, b);
    Play(0.25f);  // the delay again
    EXPECT_EQ(0.f, a);
    Play(0.25f);
    EXPECT_EQ(0.5f, a);
    // Delay and steps together take 0.25 + 1 = 1.25 seconds, the same as the first time.
    Play(0.75f);
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, KillingFiresTheStepsOnKillThenItsOwnAndNoCompletion) {
    auto s = Sequence::Create();
    s.Append(Linear(a, 1, 1.f).OnKill(Record("step kill")).OnComplete(Record("step complete")))
        .OnKill(Record("sequence kill"))
        .OnComplete(Record("sequence complete"));
    Play(0.5f);
    // Killing leaves the value where it is, here halfway, and does not finish the step.
    s.Kill();
    Play(1.f);
    EXPECT_EQ((std::vector<std::string>{"step kill", "sequence kill"}), calls);
    EXPECT_EQ(0.5f, a);
}

TEST_F(SequenceTest, AStepWhoseTargetIsGoneStopsTheWholeSequence) {
    auto target = std::make_shared<float>(0.f);
    // The tween gets a plain pointer so that its getter and setter do not keep the target alive.
    // After the reset that pointer is dead, so the sequence has to notice before it calls either
    // of them again.
    float* raw = target.get();
    auto s = Sequence::Create();
    s.Append(Tween::To<float>([raw] { return *raw; }, [raw](float v) { *raw = v; }, 1.f, 1.f).SetTarget(target))
        .Join(Linear(a, 1, 1.f))
        .OnKill(Record("kill"));
    Play(0.5f);
    target.reset();
    Play(0.5f);
    // The step whose target is still there stops as well: a stays at the 0.5 it had reached.
    EXPECT_EQ(0.5f, a);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(std::vector<std::string>{"kill"}, calls);
}

// The sequence keeps its steps' distinct targets between frames: a target
// given late, one shared by two steps or one deep in a nested sequence must
// still stop it once gone.
TEST_F(SequenceTest, AnyStepsTargetGoneStopsItHoweverTheTargetsWereGiven) {
    struct Case {
        const char* what;
        std::function<void(Sequence&, Tween& shared, Tween& late, const std::shared_ptr<float>& gone)> build;
    };
    const Case cases[] = {
        {"a target given to a step after the sequence played",
         [](Sequence& s, Tween&, Tween& late, const auto&) { s.Append(late); }},
        {"two steps on one target, a third on the one that goes",
         [](Sequence& s, Tween& shared, Tween& late, const auto&) { s.Append(shared).Join(late); }},
        {"the step two sequences down",
         [](Sequence& s, Tween&, Tween& late, const auto&) {
             auto inner = Sequence::Create();
             auto innermost = Sequence::Create();
             innermost.Append(late);
             inner.Append(innermost);
             s.Append(inner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        a = b = 0;
        auto kept = std::make_shared<float>(0.f), gone = std::make_shared<float>(0.f);
        Tween shared = Linear(a, 1, 1.f).SetTarget(kept);
        Tween late = Linear(b, 1, 1.f);
        auto s = Sequence::Create();
        c.build(s, shared, late, gone);
        // This puts a step with a living target into each case; in the second case it shares that
        // target with another step.
        s.Join(Linear(*kept, 1, 1.f).SetTarget(kept)).OnKill(Record("kill"));
        Play(0.25f);
        // The sequence has already played by now, so a list of targets gathered at its start would
        // lack this one. It must notice the change even two sequences down.
        late.SetTarget(gone);
        Play(0.25f);
        EXPECT_TRUE(s.IsActive());
        // This was the only strong reference, so the float is gone. The step moves b and not that
        // float, so b can still be checked: two plays of 0.25 make 0.5, and the third must add
        // nothing.
        gone.reset();
        Play(0.25f);
        EXPECT_FALSE(s.IsActive());
        EXPECT_EQ(0.5f, b);
        EXPECT_EQ(std::vector<std::string>{"kill"}, calls);
    }
}

TEST_F(SequenceTest, RefusesStepsThatWouldBreakItsTimeline) {
    LogCapture log;
    auto step = Linear(a, 1, 1.f);
    auto s = Sequence::Create();
    s.Append(step);
    s.Append(step);  // already a step
    s.Append(s);     // itself
    auto killed = Linear(b, 1, 1.f);
    killed.Kill();
    s.Append(killed);
    auto other = Sequence::Create();
    other.Append(s);
    s.Append(Linear(b, 1, 1.f));  // s is inside another sequence now
    // The four refusals are the step added twice, the sequence added to itself, the killed tween,
    // and the step offered to s once it is inside other. A refused step takes up no time, so the
    // duration stays 1.
    EXPECT_EQ(4, log.Count(LogLevel::Error, "cannot add"));
    EXPECT_EQ(1.f, other.Duration());

    Play(0.5f);
    other.Append(Linear(b, 1, 1.f));  // has started
    EXPECT_EQ(5, log.Count(LogLevel::Error, "cannot add"));
    EXPECT_EQ(1.f, other.Duration());
}

TEST_F(SequenceTest, AStepFollowsItsSequenceAndIgnoresItsOwnControls) {
    LogCapture log;
    auto step = Linear(a, 1, 1.f);
    auto s = Sequence::Create();
    s.Append(step);
    // Kill and Pause on a step each log a warning and change nothing: it goes on to 0.5 with its
    // sequence and ends only when that is killed.
    step.Kill();
    step.Pause();
    Play(0.5f);
    EXPECT_TRUE(step.IsActive());
    EXPECT_TRUE(step.IsPlaying());
    EXPECT_EQ(0.5f, a);
    EXPECT_EQ(2, log.Count(LogLevel::Warning, "follows its sequence"));
    s.Kill();
    EXPECT_FALSE(step.IsActive());
}

TEST_F(SequenceTest, NestedSequencesPlayAsOneStep) {
    float c = 0;
    auto inner = Sequence::Create();
    inner.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).OnComplete(Record("inner"));
    auto outer = Sequence::Create();
    outer.Append(Linear(c, 1, 0.5f)).Append(inner).OnComplete(Record("outer"));
    EXPECT_EQ(1.5f, outer.Duration());
    // On the outer clock c runs from 0 to 0.5, a from 0.5 to 1 and b from 1 to 1.5, so at 0.75 the
    // first is done, the second halfway and the third not begun.
    Play(0.75f);
    EXPECT_EQ(1.f, c);
    EXPECT_EQ(0.5f, a);
    EXPECT_EQ(0.f, b);
    Play(0.75f);
    EXPECT_EQ((std::vector<std::string>{"inner", "outer"}), calls);
    EXPECT_EQ(1.f, b);
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsTheRestOfALongFrame) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Record("first"))
        .Append(Linear(a, 1, 0.5f))
        .AppendCallback([&] {
            calls.push_back("killer");
            // The kill comes from inside a callback, in the middle of one long advance. The steps
            // still due in that advance must not run, so b stays 0 and the last callback is
            // silent.
            s.Kill();
        })
        .Append(Linear(b, 1, 0.5f))
        .AppendCallback(Record("never"));
    manager.Advance(5.f);
    EXPECT_EQ((std::vector<std::string>{"first", "killer"}), calls);
    EXPECT_EQ(1.f, a);
    EXPECT_EQ(0.f, b);
}

TEST_F(SequenceTest, GotoCrossesTheStepsOnTheWay) {
    auto s = Sequence::Create();
    s.Append(Linear(a, 1, 0.5f)).AppendCallback(Record("middle")).Append(Linear(b, 1, 0.5f)).SetAutoKill(false);
    // Goto moves the position without a frame and plays what lies between: from 0 to 0.75 it
    // finishes a, fires the callback at 0.5 and leaves b halfway.
    s.Goto(0.75f);
    EXPECT_EQ(1.f, a);
    EXPECT_EQ(0.5f, b);
    EXPECT_EQ(std::vector<std::string>{"middle"}, calls);
    // Going back crosses 0.5 again, so the callback fires a second time and b returns to its
    // start.
    s.Goto(0.25f);
    EXPECT_EQ(0.5f, a);
    EXPECT_EQ(0.f, b);
    EXPECT_EQ((std::vector<std::string>{"middle", "middle"}), calls);
}

TEST_F(SequenceTest, AnEasedSequenceBendsItsClock) {
    // The ease bends the time of the sequence as a whole: after half of it OutQuad gives 1 - 0.5^2
    // = 0.75, and the linear step is played at that point.
    Sequence::Create().Append(Linear(a, 1, 1.f)).SetEase(Ease::OutQuad);
    Play(0.5f);
    EXPECT_NEAR(0.75f, a, 1e-5f);
    Play(0.5f);
    EXPECT_EQ(1.f, a);
}

}  // namespace
