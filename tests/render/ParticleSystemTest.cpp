/*
 * Checks the life of particles from emission through motion and fading to their end, the cap on
 * their number, their drawing in the world, and the colour gradient that tints them over time.
 * Each emitter test takes an emitter with common settings, changes what it needs, calls Play and
 * then runs whole frames, since particles appear and move only as frames pass. The results are
 * read from the count, from the pieces themselves or from the rendered picture.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace {

// Headless frames are 1/60 s.
class ParticleSystemTest : public RenderFixture {
protected:
    // Returns a stopped emitter. Settings() hands out a reference, so tests overwrite these values
    // in place before they call Play.
    ParticleSystem& AddEmitter(Vector3 at = {}) {
        SceneObject& object = Create("Cracker");
        object.GetTransform().SetPosition(at);
        auto& emitter = object.AddComponent<ParticleSystem>();
        ParticleSettings& s = emitter.Settings();
        s.lifetime = {1.5f, 2.5f};
        s.startSpeed = {6, 10};
        s.spread = 40;
        s.gravity = {0, -9.8f};
        s.startSize = {0.3f, 0.3f};
        s.aspect = 0.5f;
        s.spin = {-360, 360};
        s.flutter = {1, 3};
        return emitter;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product that falls just under an
        // integer does not lose one: 0.3 s is 18 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) runtime.Frame();
    }
};

TEST_F(ParticleSystemTest, ABurstComesOnTheFrameAfterPlayAndDiesOutWithItsLifetime) {
    ParticleSystem& cracker = AddEmitter();
    cracker.Settings().burstCount = 100;
    Seconds(0.5f);
    EXPECT_EQ(cracker.ParticleCount(), 0) << "stopped until played";
    cracker.Play();
    EXPECT_TRUE(cracker.IsPlaying());
    runtime.Frame();
    EXPECT_EQ(cracker.ParticleCount(), 100);
    // The burst is now about 1 s old, short of the smallest lifetime of 1.5 s. The 1.6 s below
    // take it to 2.6 s, past the largest of 2.5 s.
    Seconds(1);
    EXPECT_FALSE(cracker.IsPlaying()) << "one cycle, not looping";
    EXPECT_GT(cracker.ParticleCount(), 0) << "still in the air";
    Seconds(1.6f);
    EXPECT_EQ(cracker.ParticleCount(), 0) << "every lifetime is over by 2.5 s";
}

TEST_F(ParticleSystemTest, ARateEmitsThroughTheCycleAndALoopRepeatsTheBurst) {
    ParticleSystem& fountain = AddEmitter();
    // With 10 s to live nothing dies during the test, so the count equals all that was emitted.
    fountain.Settings().lifetime = {10, 10};
    fountain.Settings().rateOverTime = 30;
    fountain.Play();
    Seconds(1);
    EXPECT_NEAR(fountain.ParticleCount(), 30, 1);

    ParticleSystem& looping = AddEmitter();
    looping.Settings().lifetime = {10, 10};
    looping.Settings().burstCount = 10;
    looping.Settings().duration = 0.5f;
    looping.Settings().looping = true;
    looping.Play();
    // Ends between the burst at 1.0 s and the one due at 1.5 s. The second run after Stop passes
    // 1.5 and 2.0 s, where a loop still running would add 20 more.
    Seconds(1.1f);
    EXPECT_EQ(looping.ParticleCount(), 30) << "bursts at 0, 0.5 and 1.0 s";
    looping.Stop();
    Seconds(1);
    EXPECT_EQ(looping.ParticleCount(), 30) << "stopping only stops emitting";
    looping.Clear();
    EXPECT_EQ(looping.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PiecesRiseSlowFallBackAndFadeAtTheEndOfTheirLives) {
    ParticleSystem& fountain = AddEmitter({1, 2});
    ParticleSettings& s = fountain.Settings();
    s.burstCount = 1;
    // No spread sends the piece straight up, so x stays at 1, and no flutter keeps its width
    // constant. Height then follows 2 + 10t - 5t², and the spin of 90 degrees a second gives 45
    // after half a second.
    s.spread = 0;
    s.startSpeed = {10, 10};
    s.gravity = {0, -10};
    s.lifetime = {2, 2};
    s.spin = {90, 90};
    s.flutter = {0, 0};
    s.startColors = {Color::FromRGBA8(255, 0, 0)};
    s.colorOverLifetime = ColorGradient({{0, Color::White()}, {0.5f, Color::White()}, {1, Color{1, 1, 1, 0}}});
    fountain.Play();
    runtime.Frame();  // emitted, and not moved yet
    Seconds(0.5f);
    auto piece = fountain.Pieces().at(0);
    EXPECT_FLOAT_EQ(piece.centre.x, 1);
    EXPECT_NEAR(piece.centre.y, 2 + 10 * 0.5f - 5 * 0.25f, 0.1f);
    EXPECT_NEAR(piece.rotation, 45, 0.5f);
    EXPECT_FLOAT_EQ(piece.size.x, 0.15f) << "untumbled: the height times the aspect";
    EXPECT_FLOAT_EQ(piece.size.y, 0.3f);
    // At 1.5 s the height is 5.75 again, as it was at 0.5 s, with the peak of 7 at 1 s in between.
    // The age is 0.75 of the lifetime, halfway between the opaque key at 0.5 and the clear one at
    // 1, hence an alpha of 0.5.
    Seconds(1);
    piece = fountain.Pieces().at(0);
    EXPECT_NEAR(piece.centre.y, 2 + 10 * 1.5f - 5 * 2.25f, 0.2f) << "on its way down";
    EXPECT_NEAR(piece.color.a, 0.5f, 0.02f) << "three quarters through its life";
    EXPECT_FLOAT_EQ(piece.color.r, 1);
}

TEST_F(ParticleSystemTest, TheCountNeverExceedsTheMaximum) {
    ParticleSystem& cracker = AddEmitter();
    // A burst larger than the cap fills it and the rest is dropped: 200 of 500.
    cracker.Settings().burstCount = 500;
    cracker.Settings().maxParticles = 200;
    cracker.Play();
    runtime.Frame();
    EXPECT_EQ(cracker.ParticleCount(), 200);
}

TEST_F(ParticleSystemTest, ConfettiIsDrawnInTheWorldAboveTheEmitter) {
    AddCamera(9.6f);
    ParticleSystem& cracker = AddEmitter({0, -6});
    cracker.Settings().burstCount = 200;
    cracker.Settings().startColors = {Color::FromRGBA8(255, 0, 0)};
    cracker.Play();
    // Early enough that no piece has fallen back: gravity has taken only 9.8 * 0.3, about 2.9,
    // from launch speeds of 6 and more.
    Seconds(0.3f);
    Renderer renderer;
    renderer.Render();
    const SurfacePtr frame = renderer.ReadFrame();
    // The camera shows 19.2 units over 1920 pixels, 100 to a unit, so the emitter at -6 sits at
    // row 960 + 600 = 1560. Rows grow downwards, so a smaller y is higher up. Every second pixel
    // is sampled in both directions.
    int above = 0, below = 0;
    for (int y = 0; y < 1920; y += 2)
        for (int x = 0; x < 1080; x += 2)
            if (PixelAt(frame.get(), x, y).r > 100) (y < 1560 ? above : below) += 1;
    EXPECT_GT(above, 200) << "the pieces flew up from y = -6 (pixel 1560)";
    EXPECT_EQ(below, 0);
}

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
    // The keys are given out of order, so the gradient has to order them by time. At 0.25 it is
    // halfway from blue to white, (0.5, 0.5, 1, 1); before 0 and after 1 the end keys hold.
    const ColorGradient fade({{0.5f, Color{1, 1, 1, 1}}, {1, Color{1, 0, 0, 0}}, {0, Color{0, 0, 1, 1}}});
    struct Case { float time; Color expected; };
    const Case cases[] = {{-1, {0, 0, 1, 1}}, {0, {0, 0, 1, 1}}, {0.25f, {0.5f, 0.5f, 1, 1}},
                          {0.5f, {1, 1, 1, 1}}, {0.75f, {1, 0.5f, 0.5f, 0.5f}}, {2, {1, 0, 0, 0}}};
    for (const Case& c : cases) {
        const Color got = fade.Evaluate(c.time);
        EXPECT_FLOAT_EQ(got.r, c.expected.r) << c.time;
        EXPECT_FLOAT_EQ(got.g, c.expected.g) << c.time;
        EXPECT_FLOAT_EQ(got.b, c.expected.b) << c.time;
        EXPECT_FLOAT_EQ(got.a, c.expected.a) << c.time;
    }
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), Color::White());
}

}  // namespace
