/*
 * Boots the main game and plays its best score effect on its own, checking the caption's fade,
 * both crackers and the phone's vibration. Screen size and vibrator are global to the engine, so
 * the tests set them themselves: the size before Boot, the vibrator before Play.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "game/main_game/BestScoreEffect.h"
#include "game/main_game/flow/MainGameFixture.h"

namespace {
using namespace FlowTest;

class BestScoreEffectTest : public MainGameFixture {
protected:
    // The vibrator set in a test refers to a local counter, so it must not stay in place once that
    // test is over.
    ~BestScoreEffectTest() override { Engine::Device::SetVibrator({}); }
    BestScoreEffect& Effect() { return *manager->bestScoreEffect; }
    float CaptionAlpha() { return Effect().bestLabel->Alpha(); }
};

TEST_F(BestScoreEffectTest, TheCaptionFadesInHoldsAndFadesOutWhileBothCrackersFire) {
    Boot();
    BestScoreEffect& effect = Effect();
    EXPECT_EQ(CaptionAlpha(), 0);
    EXPECT_FALSE(effect.crackerLeft->IsPlaying() || effect.crackerRight->IsPlaying());
    effect.Play();
    RunFrames(2);
    EXPECT_GT(effect.crackerLeft->ParticleCount(), 0);
    EXPECT_GT(effect.crackerRight->ParticleCount(), 0);
    // 17 frames, about 0.28 s, are enough for the caption to be fully in.
    RunFrames(15);
    EXPECT_FLOAT_EQ(CaptionAlpha(), 1);
    RunFrames(57);  // 1.23 s in
    EXPECT_FLOAT_EQ(CaptionAlpha(), 1);
    RunFrames(18);  // 1.53 s in
    EXPECT_FLOAT_EQ(CaptionAlpha(), 0);
}

TEST_F(BestScoreEffectTest, TheCrackersWaitOneUnitBeyondTheScreenEdgesWhateverTheScreensWidth) {
    struct ScreenCase {
        int width, height;
        float edgeX;  // the right edge in world units
    };
    // At 1080 x 1920 half the width is 540 pixels, or 5.4 units, which puts the crackers at 6.4 on
    // either side. A wider screen moves them out to 8.2, while a taller one changes nothing.
    const ScreenCase kCases[] = {{1080, 1920, 5.4f}, {1440, 1920, 7.2f}, {1080, 2340, 5.4f}};
    for (const ScreenCase& c : kCases) {
        Engine::Screen::SetSize(c.width, c.height);
        Boot();
        EXPECT_NEAR(Effect().crackerLeft->GetTransform().Position().x, -c.edgeX - 1, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(Effect().crackerRight->GetTransform().Position().x, c.edgeX + 1, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST_F(BestScoreEffectTest, ThePhoneVibratesOnlyWhenTheSwitchIsOnAndItCan) {
    struct VibrationCase {
        bool isSwitchOn, canVibrate;
        int expected;
    };
    const VibrationCase kCases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}, {false, false, 0}};
    Boot();
    for (const VibrationCase& c : kCases) {
        int vibrations = 0;
        Engine::Device::SetVibrator(c.canVibrate ? std::function<void()>([&] { ++vibrations; }) : nullptr);
        // The setting can only be flipped here, so it is flipped just when it differs from the
        // case.
        if (PlayerDataManager::Instance().IsActiveVibrate() != c.isSwitchOn)
            PlayerDataManager::Instance().SwitchVibrateActivity();
        Effect().Play();
        EXPECT_EQ(vibrations, c.expected) << c.isSwitchOn << c.canVibrate;
        EXPECT_TRUE(Effect().crackerLeft->IsPlaying()) << "the rest plays in any case";
    }
}

}  // namespace
