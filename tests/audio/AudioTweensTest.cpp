/*
 * Checks that a volume fade reaches the mixer channel already playing and ends with its source.
 * The fixture makes its own tween manager the current one, and the tests step it by hand instead
 * of waiting.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {

class AudioTweensTest : public AudioTest::AudioFixture {
protected:
    AudioTweensTest() { TweenManager::SetCurrent(&tweens); }
    // Runs before the member manager is destroyed, so the current pointer does not outlive it.
    ~AudioTweensTest() override { TweenManager::SetCurrent(nullptr); }

    void Play(float seconds, float frame = 1.f / 64) {
        for (; seconds > 0; seconds -= frame) tweens.Advance(frame);
    }

    TweenManager tweens;
};

TEST_F(AudioTweensTest, FadeDrivesTheVolumeOfWhatIsPlaying) {
    auto& music = runtime.CreateObject("bgm").AddComponent<AudioSource>();
    music.SetClip(AudioClip::Load("Audio/Bgm/long"));
    music.Play();
    AudioTweens::Fade(music, 0, 1).SetEase(Ease::Linear);

    Play(0.5f);
    EXPECT_NEAR(music.Volume(), 0.5f, 0.02f);
    ASSERT_EQ(VolumesOfBusyChannels().size(), 1u);
    EXPECT_NEAR(VolumesOfBusyChannels()[0], 64, 3);
    // 0.6 s takes 39 steps of 1/64 s; with the 32 before, that is 71/64 s, past the fade's one
    // second.
    Play(0.6f);
    EXPECT_EQ(music.Volume(), 0);
    EXPECT_EQ(VolumesOfBusyChannels(), std::vector<int>{0});
}

TEST_F(AudioTweensTest, FadeOfADestroyedSourceStopsWithIt) {
    SceneObject& old = runtime.CreateObject("old bgm");
    AudioTweens::Fade(old.AddComponent<AudioSource>(), 0, 1);
    Play(0.25f);
    Destroy(&old);
    runtime.Frame();
    Play(1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
