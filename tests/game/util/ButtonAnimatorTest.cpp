/*
 * Drives two scaling animators on a real UI button with pointer input and checks the button's
 * local scale as frames pass. CreateButton has to come first in a test, because it fills the
 * button and centre members that the later presses and scale reads use. Each press or release runs
 * one frame of its own, so an animation that starts on a release has already moved one step when
 * the next line reads the scale.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/scenes/UiKit.h"
#include "game/util/PressedButtonAnimator.h"
#include "game/util/RepeatScalingButtonAnimator.h"

namespace {

// At an even rate, a rise of 0.05 over 0.4 s moves about 0.002 in a 1/60 s frame, so this allows a
// slip of one frame but not of two.
constexpr float kTolerance = 0.003f;

class ButtonAnimatorTest : public UiTest::UiFixture {
protected:
    // A bare button in the middle of the screen with one animator.
    template <class Animator>
    Animator& CreateButton(Engine::Vector3 scale = {1, 1, 1}) {
        Animator* animator = nullptr;
        Build("Holder", [&](Engine::SceneObject& holder) {
            holder.AddComponent<Engine::RectTransform>().SetStretch();
            Engine::SceneObject& object = UiKit::AddRect(holder, "btnTarget", {0.5f, 0.5f}, {0, 0}, {400, 200});
            object.GetTransform().SetLocalScale(scale);
            UiKit::AddImage(object, "UI/button_green");
            button = &object.AddComponent<Engine::Button>();
            animator = &object.AddComponent<Animator>();
        });
        Frames(1);
        // The point is stored once, so presses keep landing on the same spot while the scale of
        // the button changes.
        centre = CentreOf("btnTarget");
        return *animator;
    }
    Engine::Vector3 Scale() const { return button->GetTransform().LocalScale(); }
    float ScaleX() const { return Scale().x; }

    Engine::Button* button = nullptr;
    Engine::Vector2 centre;
};

}  // namespace

TEST_F(ButtonAnimatorTest, APressShrinksTheButtonAtOnceAndTheReleaseRestoresItsOwnScale) {
    CreateButton<Util::PressedButtonAnimator>({2, 2, 1});
    PressAt(centre);
    // All three axes are multiplied by 0.9 from the button's own scale: 2 becomes 1.8 and the z of
    // 1 becomes 0.9.
    EXPECT_EQ(Scale(), (Engine::Vector3{1.8f, 1.8f, 0.9f}));
    Frames(10);
    EXPECT_EQ(Scale(), (Engine::Vector3{1.8f, 1.8f, 0.9f}));
    ReleaseAt(centre);
    EXPECT_EQ(Scale(), (Engine::Vector3{2, 2, 1}));
}

TEST_F(ButtonAnimatorTest, ANonInteractableButtonKeepsItsScaleUnderEitherAnimator) {
    enum class Block { Button, Group };
    for (Block block : {Block::Button, Block::Group}) {
        for (bool isBreathing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "group " << (block == Block::Group) << " breathing " << isBreathing);
            if (isBreathing)
                CreateButton<Util::RepeatScalingButtonAnimator>();
            else
                CreateButton<Util::PressedButtonAnimator>();
            // The button is blocked either by its own flag or by a CanvasGroup on the same object;
            // both must stop both animators.
            if (block == Block::Button)
                button->SetInteractable(false);
            else
                button->Object().AddComponent<Engine::CanvasGroup>().SetInteractable(false);
            PressAt(centre);
            EXPECT_EQ(ScaleX(), 1.f);
            ReleaseAt(centre);
            // A breath of 0.4 s a rise would stand near 1.025 by now, so a wrong start could not
            // pass for 1.
            Seconds(0.2f);
            EXPECT_EQ(ScaleX(), 1.f) << "a release must not start the breath either";
            // Removing the holder takes the button with it, so the next pass finds only its own
            // btnTarget by name.
            Engine::Destroy(button->Object().Parent());
            Frames(1);
        }
    }
}

TEST_F(ButtonAnimatorTest, ABreathingButtonRestsUntilPlayedThenScalesUpAndDownWithoutEnd) {
    auto& breathing = CreateButton<Util::RepeatScalingButtonAnimator>();
    Seconds(1);
    EXPECT_EQ(ScaleX(), 1.f);

    breathing.Play();
    const float expected[] = {1.05f, 1.f, 1.05f, 1.f, 1.05f, 1.f};  // every 0.4 s
    for (float scale : expected) {
        Seconds(breathing.time);
        EXPECT_NEAR(ScaleX(), scale, kTolerance);
    }
    // Half of the next rise: 1 + 0.05 / 2 = 1.025.
    Seconds(0.2f);
    EXPECT_NEAR(ScaleX(), 1.025f, kTolerance);
    EXPECT_EQ(Scale().x, Scale().y);
}

TEST_F(ButtonAnimatorTest, APressHoldsTheBreathAndTheReleaseStartsItAgainFromTheOriginalScale) {
    for (bool isPlayedFirst : {true, false}) {
        SCOPED_TRACE(isPlayedFirst ? "played first" : "never played");
        auto& breathing = CreateButton<Util::RepeatScalingButtonAnimator>();
        if (isPlayedFirst) {
            breathing.Play();
            Seconds(0.2f);
        }
        PressAt(centre);
        // The press works from the original scale, not the breathing one: 0.9 of the 1.025 reached
        // in the played case would read 0.9225.
        EXPECT_FLOAT_EQ(ScaleX(), 0.9f);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(ScaleX(), 0.9f);

        ReleaseAt(centre);
        EXPECT_LT(ScaleX(), 1.01f);
        EXPECT_GT(ScaleX(), 1.f);
        // The release has already used one frame of the rise, so one frame less is waited to land
        // on its peak.
        Seconds(breathing.time - 1 / 60.f);
        EXPECT_NEAR(ScaleX(), 1.05f, kTolerance);
        Engine::Destroy(button->Object().Parent());
        Frames(1);
    }
}

TEST_F(ButtonAnimatorTest, AfterStopNeitherPlayNorAReleaseStartsTheBreathAgain) {
    auto& breathing = CreateButton<Util::RepeatScalingButtonAnimator>();
    breathing.Play();
    Seconds(0.2f);
    breathing.Stop();
    const float stoppedAt = ScaleX();
    EXPECT_NEAR(stoppedAt, 1.025f, kTolerance);
    Seconds(0.5f);
    EXPECT_EQ(ScaleX(), stoppedAt) << "it keeps the scale it had";

    breathing.Play();
    Seconds(0.5f);
    EXPECT_EQ(ScaleX(), stoppedAt);
    // The tap still restores the original scale of 1. Had its release started the breath, half a
    // second later the scale would be near 1.04.
    TapAt(centre);
    Seconds(0.5f);
    EXPECT_EQ(ScaleX(), 1.f);
}
