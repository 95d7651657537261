/*
 * Checks the stretching arrow and the swiping finger by stepping a small scene frame by frame and
 * comparing size, position and alpha with values worked out from their easing curves. Setup builds
 * a paused animation and Play starts it; Stop, or another Setup, kills a playing one and puts the
 * guide back at once. The constructor loads the scene, whose Build fills the fixture's pointers
 * before a test body runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineHost.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneObject.h"
#include "game/tutorial/ArrowAnimator.h"
#include "game/tutorial/FingerAnimator.h"

// The two guides on objects of their own, played frame by frame (1/60 s) by
// the engine's tween step. One loop: 1 s of motion and fading, 0.25 s of rest.
namespace {

using Tutorial::ArrowAnimator;
using Tutorial::FingerAnimator;

constexpr float kWidth = 0.8f;
// The first stretch starts from this height. After a kill the height is 0, and the next stretch
// starts from there.
constexpr float kEditorHeight = 2.0f;
constexpr Engine::Vector3 kFingerStart{0.9f, -1.0f, 0};

// Frames into a guide's loop: halfway through the motion, at rest after it,
// just before the next loop, and the first frame of the next loop.
constexpr int kHalfway = 30;
// 63 frames are 1.05 s: the motion ended at frame 60 and the rest lasts until frame 75.
constexpr int kAtRest = 63;
// One frame before the loop of 75 frames is over.
constexpr int kBeforeNextLoop = 74;
constexpr int kNextLoop = 76;

class GuideAnimatorTest : public ::testing::Test {
protected:
    // The order matters: the asset root is set before Build loads sprites, the scene is registered
    // before it is loaded, and the one frame at the end runs Build. Until then the guide pointers
    // are null.
    GuideAnimatorTest() {
        Engine::Assets::SetRoot(RINGTOSS_ASSETS_DIR);
        Engine::Screen::SetSize(1080, 1920);
        host_.emplace(Engine::HostOptions{true, {}});
        Engine::Runtime& runtime = host_->GetRuntime();
        runtime.RegisterScene("Guides", [this](Engine::Scene& scene) { Build(scene); });
        runtime.LoadScene("Guides");
        host_->Frame();
    }

    void Frames(int count) { host_->RunFrames(count); }

    Engine::Vector2 ArrowSize() const { return shaft->Size(); }
    Engine::Vector3 FingerPosition() const { return finger->GetTransform().LocalPosition(); }

    // The scene owns these components. The pointers are good only as long as host_ lives and the
    // scene stays loaded.
    ArrowAnimator* arrow = nullptr;
    FingerAnimator* finger = nullptr;
    ArrowAnimator* arrowWithoutSprite = nullptr;
    FingerAnimator* fingerWithoutSprite = nullptr;
    Engine::SpriteRenderer* shaft = nullptr;
    Engine::SpriteRenderer* hand = nullptr;
    Engine::WorldLabel* caption = nullptr;

private:
    void Build(Engine::Scene& scene) {
        Engine::SceneObject& arrowObject = scene.CreateObject("Arrow");
        shaft = &arrowObject.AddComponent<Engine::SpriteRenderer>();
        shaft->SetSprite(Engine::Assets::LoadSprite("UI/arrow_body"));
        shaft->SetDrawMode(Engine::SpriteDrawMode::Sized);
        shaft->SetSize({kWidth, kEditorHeight});
        arrow = &arrowObject.AddComponent<ArrowAnimator>();

        Engine::SceneObject& fingerObject = scene.CreateObject("Guides").CreateChild("Finger");
        fingerObject.GetTransform().SetLocalPosition(kFingerStart);
        hand = &fingerObject.AddComponent<Engine::SpriteRenderer>();
        hand->SetSprite(Engine::Assets::LoadSprite("UI/finger"));
        caption = &fingerObject.CreateChild("Caption").AddComponent<Engine::WorldLabel>();
        caption->SetText("Swipe up!");
        finger = &fingerObject.AddComponent<FingerAnimator>();
        // Set before any Setup, so that the caption fades together with the hand.
        finger->label = caption;

        // These two objects get no sprite renderer on purpose, for the test of the error report.
        arrowWithoutSprite = &scene.CreateObject("Bare arrow").AddComponent<ArrowAnimator>();
        fingerWithoutSprite = &scene.CreateObject("Bare finger").AddComponent<FingerAnimator>();
    }

    // Optional, so that the host can be made in the constructor's body, after the asset root and
    // the screen size are set.
    std::optional<Engine::EngineHost> host_;
};

TEST_F(GuideAnimatorTest, TheArrowStretchesFromItsEditorHeightWhileFadingRestsAndStartsAgainFromThere) {
    arrow->Setup(5.4f);
    arrow->Play();
    // Play alone changes nothing; the first change comes with the next frame.
    EXPECT_EQ(ArrowSize().y, kEditorHeight);

    Frames(kHalfway);  // OutExpo is nearly there at half time; InQuart has barely begun
    EXPECT_EQ(ArrowSize().x, kWidth);
    // OutExpo at half time is 1 - 2^-5 = 0.96875, so the height is 2 + 3.4 * 0.96875, about 5.29.
    // InQuart at half time has taken 0.5^4 = 0.0625 off the alpha, leaving 0.9375.
    EXPECT_NEAR(ArrowSize().y, kEditorHeight + (5.4f - kEditorHeight) * (1 - std::pow(2.f, -5.f)), 0.01f);
    EXPECT_NEAR(shaft->Alpha(), 1 - std::pow(0.5f, 4.f), 0.01f);

    Frames(kAtRest - kHalfway);
    EXPECT_FLOAT_EQ(ArrowSize().y, 5.4f);
    EXPECT_EQ(shaft->Alpha(), 0);
    Frames(kBeforeNextLoop - kAtRest);
    // The end pose has to hold through the whole rest, so it is read again just before the loop
    // ends.
    EXPECT_FLOAT_EQ(ArrowSize().y, 5.4f);
    EXPECT_EQ(shaft->Alpha(), 0);

    Frames(kNextLoop - kBeforeNextLoop);
    EXPECT_EQ(ArrowSize().x, kWidth);
    // One frame in, OutExpo has covered about 0.11 of the way, a height near 2.37. The bound of
    // 0.2 lies at 2.68.
    EXPECT_LT(ArrowSize().y, kEditorHeight + 0.2f * (5.4f - kEditorHeight));
    EXPECT_GT(shaft->Alpha(), 0.99f);
}

TEST_F(GuideAnimatorTest, ASecondSetUpKillsTheFirstArrowToNoHeightSoTheNextGrowsFromZero) {
    arrow->Setup(5.4f);
    arrow->Play();
    Frames(kHalfway);

    // Setup kills the running stretch, and the kill resets the arrow before a frame has run: no
    // height and full white, not the editor's height.
    arrow->Setup(3.2f);
    EXPECT_EQ(ArrowSize().x, kWidth);
    EXPECT_EQ(ArrowSize().y, 0);
    EXPECT_EQ(shaft->GetColor(), Engine::Color::White());

    arrow->Play();
    Frames(kAtRest);
    EXPECT_FLOAT_EQ(ArrowSize().y, 3.2f);
    Frames(kNextLoop - kAtRest);
    // From zero, one frame gives about 0.11 * 3.2 = 0.35, below the bound of 0.64. A stretch from
    // the editor's height would start at 2 and fail.
    EXPECT_LT(ArrowSize().y, 0.2f * 3.2f);
}

TEST_F(GuideAnimatorTest, TheFingerRisesAndDriftsRightWhileItFadesThenJumpsBackAfterThePause) {
    finger->Setup(7.5f);
    finger->Play();

    Frames(kAtRest);
    // The drift is a fixed 0.2 to the right, while the value given to Setup is the rise above the
    // start: y goes from -1 to 6.5.
    EXPECT_NEAR(FingerPosition().x, kFingerStart.x + 0.2f, 1e-4f);
    EXPECT_NEAR(FingerPosition().y, kFingerStart.y + 7.5f, 1e-4f);
    EXPECT_EQ(hand->Alpha(), 0);
    EXPECT_EQ(caption->Alpha(), 0);
    Frames(kBeforeNextLoop - kAtRest);
    EXPECT_NEAR(FingerPosition().y, kFingerStart.y + 7.5f, 1e-4f);

    // The drift is linear: one frame into the loop it is back within a frame's worth of the start.
    Frames(kNextLoop - kBeforeNextLoop);
    // One frame of drift is 0.2 / 60, so this allows two frames' worth.
    EXPECT_NEAR(FingerPosition().x, kFingerStart.x, 0.2f / 30);
    EXPECT_LT(FingerPosition().y, kFingerStart.y + 0.2f * 7.5f);
    EXPECT_GT(hand->Alpha(), 0.99f);
    EXPECT_GT(caption->Alpha(), 0.99f);
}

TEST_F(GuideAnimatorTest, StopLeavesAGuideThatNeverPlayedAloneAndResetsAPlayingOneAtOnce) {
    arrow->Setup(5.4f);
    finger->Setup(7.5f);
    // Stop before any Play must leave the built animation alive, or the Play further down would
    // have nothing to start.
    arrow->Stop();
    finger->Stop();
    EXPECT_TRUE(arrow->StretchAnimation().IsActive());
    EXPECT_TRUE(finger->SwipeAnimation().IsActive());
    Frames(kHalfway);
    EXPECT_EQ(ArrowSize().y, kEditorHeight);  // paused, not reset
    EXPECT_EQ(FingerPosition(), kFingerStart);

    arrow->Play();
    finger->Play();
    Frames(kHalfway);
    // Both guides must have left their start, or the reset below could not be told from never
    // having moved.
    ASSERT_LT(shaft->Alpha(), 1);
    ASSERT_GT(FingerPosition().y, kFingerStart.y);

    arrow->Stop();
    finger->Stop();
    EXPECT_FALSE(arrow->StretchAnimation().IsActive());
    EXPECT_FALSE(finger->SwipeAnimation().IsActive());
    // Read without a frame in between: Stop itself resets, the arrow to no height and the finger
    // to its start.
    EXPECT_EQ(ArrowSize(), (Engine::Vector2{kWidth, 0}));
    EXPECT_EQ(shaft->GetColor(), Engine::Color::White());
    EXPECT_EQ(FingerPosition(), kFingerStart);
    EXPECT_EQ(hand->GetColor(), Engine::Color::White());
    // Half a second more shows that no animation is left to move them again.
    Frames(kHalfway);
    EXPECT_EQ(ArrowSize().y, 0);
    EXPECT_EQ(FingerPosition(), kFingerStart);
}

// Killed while faded, the caption would otherwise stay unseen in every later swipe.
TEST_F(GuideAnimatorTest, AKilledFingerGivesItsCaptionItsAlphaBack) {
    finger->Setup(5.2f);
    finger->Play();
    // Stops in the rest, where the caption is fully faded and a kill would leave it unseen.
    Frames(kAtRest);
    ASSERT_EQ(caption->Alpha(), 0);

    finger->Setup(3.0f);
    EXPECT_EQ(caption->Alpha(), 1);
    finger->Play();
    Frames(kHalfway);
    // 0.9375 is the fade at half time starting from 1. A caption left at 0 would still be at 0
    // here.
    EXPECT_NEAR(caption->Alpha(), 1 - std::pow(0.5f, 4.f), 0.01f);
}

TEST_F(GuideAnimatorTest, AGuideWithoutASpriteRendererSaysSoAndBuildsNothing) {
    Engine::LogCapture log;
    arrowWithoutSprite->Setup(5.4f);
    fingerWithoutSprite->Setup(5.2f);
    arrowWithoutSprite->Play();
    fingerWithoutSprite->Play();
    Frames(kHalfway);
    // Two errors for the four calls, one from each guide. Play with nothing built must also do no
    // harm.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no sprite renderer"), 2);
    EXPECT_FALSE(arrowWithoutSprite->StretchAnimation().IsActive());
    EXPECT_FALSE(fingerWithoutSprite->SwipeAnimation().IsActive());
}

}  // namespace
