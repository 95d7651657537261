/*
 * Checks that the tween shortcuts for UI and render components drive the right property to its end
 * value, and that a tween ends with its component. The fixture makes its own manager the current
 * one, the shortcuts start their tweens there, and Play moves time on by hand. Only the
 * destruction test runs a runtime frame.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace {

class TweenShortcutsTest : public RenderFixture {
protected:
    TweenShortcutsTest() { TweenManager::SetCurrent(&tweens); }
    // Runs before the tweens member is destroyed, so the current manager never points at a dead
    // object.
    ~TweenShortcutsTest() override { TweenManager::SetCurrent(nullptr); }
    // Steps of 1/64 second are exact in binary, so 0.25 seconds is 16 steps with no rounding error
    // and the halfway values can be checked closely. Adding 0.5 rounds the step count to the
    // nearest whole number.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) tweens.Advance(1.f / 64);
    }
    TweenManager tweens;
};

TEST_F(TweenShortcutsTest, EachShortcutMovesItsPropertyToTheEnd) {
    SceneObject& ui = Create("Ui");
    auto& group = ui.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    auto& rect = ui.AddComponent<RectTransform>();
    auto& gauge = ui.CreateChild("Gauge").AddComponent<Image>();
    gauge.SetFillAmount(0);
    auto& caption = ui.CreateChild("Caption").AddComponent<Label>();
    auto& arrow = Create("Arrow").AddComponent<SpriteRenderer>();
    arrow.SetDrawMode(SpriteDrawMode::Sized);
    arrow.SetSize({1, 0});
    arrow.SetMaterial(SpriteMaterial::Sweep);
    auto& score = Create("Score").AddComponent<WorldLabel>();

    const Color gold = Color::FromRGBA8(255, 200, 0);
    UiTweens::Fade(group, 1, 0.5f).SetEase(Ease::Linear);
    UiTweens::AnchorPos(rect, {100, -50}, 0.5f).SetEase(Ease::Linear);
    UiTweens::FillAmount(gauge, 1, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fade(gauge, 0.25f, 0.5f);
    UiTweens::ColorTo(caption, gold, 0.5f);
    RenderTweens::Size(arrow, {1, 5.4f}, 0.5f).SetEase(Ease::Linear);
    RenderTweens::Float(arrow, SpriteRenderer::kEffectPos, -1, 0.5f).SetEase(Ease::Linear);
    RenderTweens::Fade(arrow, 0, 0.5f);
    RenderTweens::Fade(score, 0, 0.5f);

    // Only tweens set to linear are checked here, since they stand at exactly half: the size at
    // 5.4 / 2 = 2.7, and the effect position at 0 on its way from 1 to -1.
    Play(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(arrow.Size().y, 2.7f);
    EXPECT_FLOAT_EQ(arrow.GetFloat(SpriteRenderer::kEffectPos), 0);
    Play(0.25f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, -50}));
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 1);
    EXPECT_FLOAT_EQ(gauge.Alpha(), 0.25f);
    EXPECT_EQ(caption.GetColor(), gold);
    EXPECT_FLOAT_EQ(arrow.Size().y, 5.4f);
    EXPECT_FLOAT_EQ(arrow.GetFloat(SpriteRenderer::kEffectPos), -1);
    EXPECT_FLOAT_EQ(arrow.Alpha(), 0);
    EXPECT_FLOAT_EQ(score.Alpha(), 0);
}

TEST_F(TweenShortcutsTest, ATweenStopsWithItsComponent) {
    SceneObject& panel = Create("Panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    UiTweens::Fade(group, 0, 1);
    Play(0.25f);
    // The fade still has 0.75 seconds to run at this point.
    Destroy(&panel);
    runtime.Frame();  // destruction takes effect at the end of the frame
    Play(1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
