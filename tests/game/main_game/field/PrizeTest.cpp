/*
 * Takes single prizes through their life: drawn from a skin, set moving, shown and armed while in
 * view, caught, held until the throw settles, then wrapped to the far side as a new prize.
 * Activate arms a prize for one lane, OnSuccessTrigger marks it taken and holds it, and Refresh
 * lets it go, drawing a new model when passed true. Many tests call these steps by hand instead of
 * dropping a ring, so their order matters. The later tests follow the labels, the pop, the bonus
 * sweep and the pendulum against the clock, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FieldFixture.h"
#include "game/main_game/MainGameConstants.h"

using namespace FieldTest;
using MainGame::Prize;

namespace {

constexpr float WrapBound = MainGame::MainGameConstants::PrizeWrapBound;

bool IsShown(const Prize& prize) { return prize.mySprite->Enabled(); }
// Armed means that both colliders are on: the body a ring can lie on and the trigger that reports
// the catch. A false result therefore only says that at least one of them is off.
bool IsArmed(const Prize& prize) {
    return prize.myCollider->MyCollider()->Enabled() && prize.successTrigger->MyCollider()->Enabled();
}

}  // namespace

class PrizeTest : public FieldFixture {};

TEST_F(PrizeTest, TheFirstModelIsNeverFakeButLaterDrawsMayBe) {
    // This skin makes a redraw visible: the first model is normal and the next one drawn is fake,
    // so the kind alone tells whether Refresh drew again.
    UsePrizeSkin(FakeAfterFirstSkin);
    Prize& prize = CreatePrize(1, {0, 0, 0});
    ASSERT_NE(prize.Model(), nullptr);
    EXPECT_EQ(prize.Kind(), Data::Model::PrizeKind::Normal);
    EXPECT_EQ(prize.TriggerTag(), "Untagged");
    EXPECT_FALSE(prize.IsFirstSpawn());
    EXPECT_EQ(prize.mySprite->GetSprite(), prize.Model()->spSkin.Load());

    prize.Refresh(true);
    EXPECT_EQ(prize.Kind(), Data::Model::PrizeKind::Fake);
    EXPECT_EQ(prize.TriggerTag(), "Fake");
    EXPECT_EQ(prize.mySprite->GetSprite()->path, "Prize/2001_fake");

    // Without a respawn nothing is drawn again.
    prize.Refresh(false);
    EXPECT_EQ(prize.Kind(), Data::Model::PrizeKind::Fake);
}

TEST_F(PrizeTest, EachLaneDrawsItsPrizesInFrontOfTheLanesBehindIt) {
    // The front lane has the highest order, and the gaps of 2 leave room for a plank between two
    // rows.
    const int expected[] = {6, 4, 2};
    for (int lane = 0; lane < 3; ++lane)
        EXPECT_EQ(CreatePrize(lane, {0, 0, 0}).mySprite->SortingOrder(), expected[lane]) << lane;
}

TEST_F(PrizeTest, MovesItsSpeedEveryPhysicsStepWhateverTheFrameRate) {
    Prize& prize = CreatePrize(0, {-3, -3, 0});
    Prize& reversed = CreatePrize(1, {3, -1, 0});
    RunFrames(1);
    EXPECT_FALSE(prize.IsMoveStart());
    RunFrames(60);
    EXPECT_FLOAT_EQ(prize.GetTransform().Position().x, -3.f);  // still until set moving

    prize.ChangeMoveSpeed(0.036f);
    reversed.ChangeMoveSpeed(0.036f);
    reversed.ChangeMoveDirection();
    EXPECT_EQ(prize.MoveSpeed(), (Engine::Vector3{0.036f, 0, 0}));
    RunFrames(60);  // one second: 50 physics steps of 0.02 s
    // 50 steps of 0.036 make 1.8 units, so one prize goes from -3 to -1.2 and the reversed one
    // from 3 to 1.2. The speed counts per physics step; multiplied by the 60 frames it would give
    // 2.16.
    EXPECT_NEAR(prize.GetTransform().Position().x, -3.f + 50 * 0.036f, 1e-4f);
    EXPECT_NEAR(reversed.GetTransform().Position().x, 3.f - 50 * 0.036f, 1e-4f);
    EXPECT_FLOAT_EQ(prize.GetTransform().Position().y, -3.f);

    // A speed of 0 halts the prize but it stays set moving.
    prize.ChangeMoveSpeed(0);
    const float x = prize.GetTransform().Position().x;
    RunFrames(30);
    EXPECT_FLOAT_EQ(prize.GetTransform().Position().x, x);
    EXPECT_TRUE(prize.IsMoveStart());
}

struct WrapCase {
    const char* name;
    float x;
    bool isMoving;
    float expectedX;
    bool isRespawned;
};

class PrizeWrapTest : public FieldFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(PrizeWrapTest, JumpsToTheFarSideAtTheBoundAndComesBackAsANewPrize) {
    const WrapCase& c = GetParam();
    UsePrizeSkin(FakeAfterFirstSkin);  // a respawn shows as a fake prize
    Prize& prize = CreatePrize(2, {c.x, 1.3f, 0});
    // A speed of 0 sets the prize moving without shifting it, so the bound is tested at exactly
    // the x of the case.
    if (c.isMoving) prize.ChangeMoveSpeed(0);
    RunFrames(1);
    // Compared exactly, because the cases just inside the bound differ from it by a single float
    // step, which EXPECT_FLOAT_EQ would accept as equal.
    EXPECT_EQ(prize.GetTransform().Position().x, c.expectedX);
    EXPECT_FLOAT_EQ(prize.GetTransform().Position().y, 1.3f);
    EXPECT_EQ(prize.TriggerTag() == "Fake", c.isRespawned);
}

// The bound itself already wraps, while the nearest float inside it does not. A prize beyond the
// bound lands on the opposite bound itself: from 8.7 it goes to -WrapBound, and the overshoot is
// not carried over. The last case shows that position alone is not enough, as a prize that was
// never set moving stays where it is.
const WrapCase kWrapCases[] = {
    {"AtTheRightBound", WrapBound, true, -WrapBound, true},
    {"AtTheLeftBound", -WrapBound, true, WrapBound, true},
    {"PastTheRightBound", 8.7f, true, -WrapBound, true},
    {"JustInsideTheRightBound", std::nextafter(WrapBound, 0.f), true, std::nextafter(WrapBound, 0.f), false},
    {"JustInsideTheLeftBound", std::nextafter(-WrapBound, 0.f), true, std::nextafter(-WrapBound, 0.f), false},
    {"NotSetMoving", 8.7f, false, 8.7f, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrizeWrapTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizeTest, AWrapClearsTheTakenStateSoThePrizeShowsAndCanBeArmedAgain) {
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    prize.ChangeMoveSpeed(0);
    // The catch is played by hand: the trigger marks the prize taken, Deactivate hides it, and
    // Refresh(false) ends the hold. The taken state outlasts that Refresh, which is why the prize
    // is still acquired and hidden a frame later.
    prize.OnSuccessTrigger(*prize.successTrigger->MyCollider());
    prize.Deactivate();
    prize.Refresh(false);  // the throw has settled: the prize is let go
    RunFrames(1);
    EXPECT_TRUE(prize.IsAcquired());
    EXPECT_FALSE(IsShown(prize));

    prize.GetTransform().SetPosition({WrapBound, -3.2f, 0});
    RunFrames(1);  // wraps to the far side, outside the view
    EXPECT_FALSE(prize.IsAcquired());
    // The wrap leaves the prize out of view, where it would be hidden anyway. It has to be brought
    // back into view before its visibility can show that the taken state is gone.
    prize.GetTransform().SetPosition({1, -3.2f, 0});
    RunFrames(1);
    EXPECT_TRUE(IsShown(prize));
    prize.Activate(0);
    EXPECT_TRUE(IsArmed(prize));
}

// The points of a throw are read when it settles, 0.75 s after the catch: a
// prize that wrapped meanwhile would have been redrawn into another one, and
// dragged the ring along the lane.
TEST_F(PrizeTest, ACaughtPrizeIsHeldUntilTheThrowSettlesThenRejoinsItsRow) {
    constexpr float kSpeed = 0.05f;
    // One step of 0.05 short of the bound, so a prize that was not held would wrap almost at once,
    // well within the settle delay.
    const float caughtX = WrapBound - 0.05f;
    Prize& prize = CreatePrize(0, {caughtX, -3.2f, 0});
    Prize& neighbour = CreatePrize(0, {caughtX - 2.8f, -3.2f, 0});
    prize.ChangeMoveSpeed(kSpeed);
    neighbour.ChangeMoveSpeed(kSpeed);
    prize.OnSuccessTrigger(*prize.successTrigger->MyCollider());
    EXPECT_TRUE(prize.IsHeld());

    RunFrames(45);  // the settle delay
    EXPECT_FLOAT_EQ(prize.GetTransform().Position().x, caughtX) << "held where the ring caught it";
    EXPECT_TRUE(prize.IsAcquired()) << "not wrapped and redrawn while held";
    // 0.75 s holds about 37 physics steps, which carry the neighbour some 1.85 units. The 1.5
    // leaves a margin, and the neighbour is still about 1 unit short of its own wrap.
    EXPECT_GT(neighbour.GetTransform().Position().x, caughtX - 2.8f + 1.5f) << "the row moved on";

    // Letting go makes up for the distance missed during the hold, so the prize jumps forward by
    // what the row has travelled. That puts it about 1.8 units past the bound, but Refresh itself
    // does not wrap it: the gap of 2.8 can still be measured here, and the next frame does the
    // wrap.
    prize.Refresh(false);
    EXPECT_FALSE(prize.IsHeld());
    EXPECT_NEAR(prize.GetTransform().Position().x - neighbour.GetTransform().Position().x, 2.8f, 1e-3f)
        << "back in its place in the row";
    RunFrames(1);
    EXPECT_FLOAT_EQ(prize.GetTransform().Position().x, -WrapBound) << "the wrap that came due";
    EXPECT_FALSE(prize.IsAcquired());
}

struct ViewportCase {
    float x;
    bool isInView;
};

// The reference view spans x -5.4 .. 5.4; prizes count as on screen half a unit further.
const ViewportCase kViewportCases[] = {{0.f, true},   {5.4f, true},    {5.9f, true},   {-5.9f, true},
                                       {5.95f, false}, {-5.95f, false}, {6.5f, false}, {-6.9f, false}};

TEST_F(PrizeTest, ShowsAndArmsOnlyInsideTheWidenedViewport) {
    Prize& prize = CreatePrize(1, {0, -1, 0});
    EXPECT_FLOAT_EQ(prize.ViewportLeft(), -5.9f);
    EXPECT_FLOAT_EQ(prize.ViewportRight(), 5.9f);
    for (const auto& c : kViewportCases) {
        prize.GetTransform().SetPosition({c.x, -1, 0});
        RunFrames(1);
        EXPECT_EQ(prize.IsInViewport(), c.isInView) << c.x;
        EXPECT_EQ(IsShown(prize), c.isInView) << c.x;
        // Activate names the prize's own lane, so only the view decides whether it gets armed. The
        // Refresh at the end of the round disarms it again for the next case.
        prize.Activate(1);
        EXPECT_EQ(IsArmed(prize), c.isInView) << c.x;
        prize.Refresh(false);
    }
}

TEST_F(PrizeTest, IsArmedOnlyForItsOwnLaneAndNotWhileTaken) {
    Prize& prize = CreatePrize(1, {0, -1, 0});
    RunFrames(1);
    EXPECT_FALSE(IsArmed(prize));  // disarmed from its creation
    // Neither another lane nor -1, which stands for no lane, may arm the prize.
    prize.Activate(0);
    prize.Activate(-1);
    EXPECT_FALSE(IsArmed(prize));
    prize.Activate(1);
    EXPECT_TRUE(IsArmed(prize));

    prize.Refresh(false);
    EXPECT_FALSE(IsArmed(prize));
    // Refresh has just disarmed the prize, so the Activate below is refused because the prize is
    // taken and not because it was armed before.
    prize.OnSuccessTrigger(*prize.successTrigger->MyCollider());
    prize.Activate(1);
    EXPECT_FALSE(IsArmed(prize));
}

TEST_F(PrizeTest, ATakenPrizeKeepsItsVisibilityUntilItWraps) {
    Prize& prize = CreatePrize(1, {0, -1, 0});
    RunFrames(1);
    prize.OnSuccessTrigger(*prize.successTrigger->MyCollider());
    // A taken prize is left out of the visibility update in both directions. Here it stays shown
    // at 6.5, where a free prize is hidden; below, once Deactivate has hidden it, it stays hidden
    // at 0, where a free prize is shown.
    prize.GetTransform().SetPosition({6.5f, -1, 0});
    RunFrames(1);
    EXPECT_TRUE(IsShown(prize));  // out of view but taken: left as it was
    prize.Deactivate();
    prize.GetTransform().SetPosition({0, -1, 0});
    RunFrames(1);
    EXPECT_FALSE(IsShown(prize));
}

TEST_F(PrizeTest, ReportsOnceWhenSomethingEntersItsArmedTrigger) {
    Prize& prize = CreatePrize(1, {0, -1, 0});
    RunFrames(1);
    prize.Activate(1);
    // The opening starts 2 units above the prize and falls through its trigger, so the report
    // comes from the physics here and not from a call by hand.
    DropOpening({0, 1});
    RunSeconds(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], &prize);
    EXPECT_TRUE(prize.IsAcquired());

    // Passing through again without a Refresh reports nothing more.
    prize.Activate(1);  // taken: stays disarmed
    DropOpening({0, 1});
    RunSeconds(1);
    EXPECT_EQ(reported.size(), 1u);
}

// The same drop as in the test above, but without Activate, so arming is the one thing that
// decides whether the prize is reported.
TEST_F(PrizeTest, ADisarmedPrizeIsNotReported) {
    CreatePrize(1, {0, -1, 0});
    RunFrames(1);
    DropOpening({0, 1});
    RunSeconds(1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(PrizeTest, TheScoreLabelRisesAndFadesOverASecondAndTheBonusLabelStaysClear) {
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    Engine::WorldLabel& label = *prize.scoreLabel;
    Engine::WorldLabel& bonus = *prize.bonusScoreLabel;
    EXPECT_EQ(label.Alpha(), 0.f);
    const Engine::Vector3 rest = label.GetTransform().LocalPosition();

    prize.PlaySuccessAnimation(40);
    EXPECT_EQ(label.Text(), "40");
    // Quickly in, at its brightest a fifth of a second in, then slowly out while it keeps rising.
    float brightest = 0, brightestAt = 0, lastRise = 0;
    // 45 frames are 0.75 s, so the loop ends while the label is still fading and rising. Each
    // frame has to be higher than the last, which also rules out a pause at the brightest moment.
    for (int frame = 1; frame <= 45; ++frame) {
        RunFrames(1);
        const float rise = label.GetTransform().LocalPosition().y - rest.y;
        EXPECT_GT(rise, lastRise) << frame;
        lastRise = rise;
        // The strict comparison keeps the first frame that reaches the peak. At 60 frames a second
        // 0.2 s is frame 12, and the tolerance of 0.02 s allows about one frame either way.
        if (label.Alpha() > brightest) {
            brightest = label.Alpha();
            brightestAt = frame / 60.f;
        }
    }
    EXPECT_GT(brightest, 0.98f);
    EXPECT_NEAR(brightestAt, 0.2f, 0.02f);
    EXPECT_GT(label.Alpha(), 0.02f);
    EXPECT_LT(label.Alpha(), 0.5f);
    EXPECT_LT(lastRise, 1.f);
    // This goes just past the full second, 1.05 s in all. The label must then be back at its
    // resting place, so that another catch would start its rise from the same point.
    RunSeconds(0.3f);
    EXPECT_NEAR(label.Alpha(), 0.f, 1e-3f);
    EXPECT_EQ(label.GetTransform().LocalPosition(), rest);
    EXPECT_EQ(bonus.Alpha(), 0.f);
    EXPECT_EQ(bonus.Text(), "");
}

TEST_F(PrizeTest, TheBonusLabelFollowsTheScoreLabelAfterAFifthOfASecond) {
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    prize.SetBonusScore(50);
    prize.PlaySuccessAnimation(40);
    EXPECT_EQ(prize.bonusScoreLabel->Text(), "+50");
    // At 0.15 s the bonus label has not started. At 0.45 s it is 0.25 s into its own run, just
    // past its brightest, and at 1.45 s it is over, having begun 0.2 s late and lasted one second.
    RunSeconds(0.15f);
    EXPECT_GT(prize.scoreLabel->Alpha(), 0.5f);
    EXPECT_EQ(prize.bonusScoreLabel->Alpha(), 0.f);
    RunSeconds(0.3f);
    EXPECT_GT(prize.bonusScoreLabel->Alpha(), 0.5f);
    RunSeconds(1.f);
    EXPECT_NEAR(prize.bonusScoreLabel->Alpha(), 0.f, 1e-3f);
}

// Read as two numbers, "40" and "+50", at every moment of their rise.
TEST_F(PrizeTest, TheScoreAndBonusLabelsNeverOverlap) {
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    prize.SetBonusScore(50);
    prize.PlaySuccessAnimation(40);
    const Engine::WorldLabel& score = *prize.scoreLabel;
    const Engine::WorldLabel& bonus = *prize.bonusScoreLabel;
    // The two centres must be further apart than half of each label's height plus both outlines,
    // or the numbers would touch.
    const float apart = (score.Size() + bonus.Size()) / 2 + score.OutlineWidth() + bonus.OutlineWidth();
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        // With either label fully clear there is nothing to overlap. The 90 frames, 1.5 s, outlast
        // the bonus label, which ends at about 1.2 s.
        if (score.Alpha() == 0 || bonus.Alpha() == 0) continue;
        EXPECT_GT(score.GetTransform().Position().y - bonus.GetTransform().Position().y, apart) << frame;
    }
}

// The catch is answered when the prize passes into the ring, not at the settle.
TEST_F(PrizeTest, ACaughtPrizePopsAtOnceAndAFakeOneDoesNot) {
    struct Case {
        bool isFake;
        bool pops;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        UsePrizeSkin(FakeAfterFirstSkin);
        Prize& prize = CreatePrize(1, {0, 0, 0});
        if (c.isFake) prize.Refresh(true);
        ASSERT_EQ(prize.Kind() == Data::Model::PrizeKind::Fake, c.isFake);
        const Engine::Vector3 rest = prize.mySprite->GetTransform().LocalScale();
        prize.OnSuccessTrigger(*prize.successTrigger->MyCollider());
        RunSeconds(Prize::CatchPopUpSeconds);
        // One comparison serves both cases: a normal prize must have grown by more than a fifth at
        // the top of the pop, and a fake one must not have.
        EXPECT_EQ(prize.mySprite->GetTransform().LocalScale().x > rest.x * 1.2f, c.pops) << c.isFake;
        RunSeconds(Prize::CatchPopDownSeconds + 0.05f);
        EXPECT_NEAR(prize.mySprite->GetTransform().LocalScale().x, rest.x, 1e-4f) << "back to its size";
    }
}

TEST_F(PrizeTest, ABonusPrizeSweepsItsPictureAndLosesTheSweepAsANormalPrize) {
    UsePrizeSkin(HalfBonusSkin);
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    // The kind is drawn at random, so the prize is redrawn until the wanted one comes up. The
    // limit of 64 attempts turns a kind that never comes into a failure instead of an endless
    // loop, and a prize that already has the right kind is not redrawn.
    auto respawnUntil = [&](bool isBonus) {
        for (int attempt = 0; attempt < 64 && (prize.Kind() == Data::Model::PrizeKind::Bonus) != isBonus; ++attempt) prize.Refresh(true);
        ASSERT_EQ(prize.Kind() == Data::Model::PrizeKind::Bonus, isBonus);
    };
    const Engine::SpriteRenderer& picture = *prize.mySprite;
    EXPECT_EQ(picture.Material(), Engine::SpriteMaterial::Sweep);

    respawnUntil(true);
    ASSERT_TRUE(prize.BonusEffect());
    EXPECT_EQ(prize.BonusEffect()->Id(), prize.Index());
    // Starts at 1, the value the picture has without a sweep, so a running sweep is what brings it
    // down.
    float lowest = 1;
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s: past the end of the first sweep
        RunFrames(1);
        lowest = std::min(lowest, picture.GetFloat(Engine::SpriteRenderer::kEffectPos));
    }
    EXPECT_LT(lowest, -0.95f);
    EXPECT_LT(picture.GetFloat(Engine::SpriteRenderer::kEffectPos), 0.9f);  // looping: the second sweep is on its way
    EXPECT_TRUE(prize.BonusEffect()->IsPlaying());

    respawnUntil(false);
    // Read before any frame has run: the redraw itself must put the value back to 1. The second
    // check, 30 frames later, shows that the old sweep no longer writes to it.
    EXPECT_EQ(picture.GetFloat(Engine::SpriteRenderer::kEffectPos), 1.f);
    EXPECT_FALSE(prize.BonusEffect()->IsActive());
    RunFrames(30);
    EXPECT_EQ(picture.GetFloat(Engine::SpriteRenderer::kEffectPos), 1.f);
}

TEST_F(PrizeTest, ThePendulumSwingsOnAndRestartsOnlyOncePaused) {
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    const Engine::Transform& picture = prize.mySprite->GetTransform();
    // The swing's angle a fraction of the way through its one-second loop.
    auto angleAt = [&](float fraction) { return Prize::PendulumAngle * prize.easePendulum.EvaluateNormalized(fraction); };
    ASSERT_LT(angleAt(0.25f), -10.f);  // the template's curve: out to one side, then the other
    ASSERT_GT(angleAt(0.75f), 10.f);
    EXPECT_FALSE(prize.PendulumSequence());

    prize.PlayPendulumAnimation();
    RunSeconds(0.25f);
    EXPECT_NEAR(picture.LocalRotationZ(), angleAt(0.25f), 1.f);
    // Had this call restarted the swing, the next check would find it halfway through the loop
    // instead of three quarters.
    prize.PlayPendulumAnimation();  // already swinging: nothing changes
    RunSeconds(0.5f);
    EXPECT_NEAR(picture.LocalRotationZ(), angleAt(0.75f), 1.f);
    RunSeconds(0.5f);  // looping: a quarter into the second swing
    EXPECT_NEAR(picture.LocalRotationZ(), angleAt(0.25f), 1.f);

    // Stopping puts the picture upright at once, and it must stay so while time goes on.
    prize.StopPendulumAnimation();
    EXPECT_EQ(picture.LocalRotationZ(), 0.f);
    RunSeconds(0.25f);
    EXPECT_EQ(picture.LocalRotationZ(), 0.f);

    prize.PlayPendulumAnimation();  // paused: starts over (resumed, it would stand at rest now)
    RunSeconds(0.25f);
    EXPECT_NEAR(picture.LocalRotationZ(), angleAt(0.25f), 1.f);
}

TEST_F(PrizeTest, ADestroyedPrizeStopsItsTweens) {
    UsePrizeSkin(BonusSkin);
    Prize& prize = CreatePrize(0, {0, -3.2f, 0});
    prize.PlayPendulumAnimation();
    RunFrames(2);
    // The handles are copied out first, because the prize may not be read once it is destroyed.
    // The copies still tell whether the tweens are active.
    const Engine::Tween sweep = *prize.BonusEffect();
    const Engine::Sequence swing = *prize.PendulumSequence();
    Engine::Destroy(&prize.Object());
    RunFrames(2);
    EXPECT_FALSE(sweep.IsActive());
    EXPECT_FALSE(swing.IsActive());
}
