/*
 * Checks how an audio source turns clips into mixer channels: which sounds share a source, how
 * volume, looping and priority act on them, and when they end. Each test makes its sources in the
 * fixture's runtime, plays the 0.15 s or the 2 s clip, and reads the result from the source or
 * from SDL_mixer's busy channels. The device runs in real time, so the tests that count channels
 * use the long clip, which should outlast them.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

class AudioSourceTest : public AudioTest::AudioFixture {
protected:
    AudioSource& Source(const char* name = "speaker") { return runtime.CreateObject(name).AddComponent<AudioSource>(); }
    // Loading a path again gives the same clip while it is held, so a fresh call here can be
    // compared with the clip a source was given.
    std::shared_ptr<AudioClip> Short() { return AudioClip::Load("Audio/Se/short"); }
    std::shared_ptr<AudioClip> Long() { return AudioClip::Load("Audio/Bgm/long"); }
};

TEST_F(AudioSourceTest, TwoOneShotsOnOneSourceSoundTogether) {
    auto& source = Source();
    source.PlayOneShot(Long());
    source.PlayOneShot(Long());
    EXPECT_EQ(BusyChannels(), 2);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(BusyChannels(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipWithoutCuttingOneShots) {
    auto& source = Source();
    source.SetClip(Long());
    source.PlayOneShot(Long());
    source.Play();
    source.Play();
    // One channel for the one-shot and one for the clip: the second Play replaced the first, or
    // there would be three.
    EXPECT_EQ(BusyChannels(), 2);
}

TEST_F(AudioSourceTest, TellsWhichClipSoundsAsItsClipOrAsAOneShot) {
    auto& source = Source();
    source.SetClip(Long());
    EXPECT_FALSE(source.IsPlaying(*Long()));
    source.PlayOneShot(Short());
    EXPECT_TRUE(source.IsPlaying(*Short()));
    EXPECT_FALSE(source.IsPlaying(*Long()));
    source.Play();
    EXPECT_TRUE(source.IsPlaying(*Long()));
    // The short clip ends after 0.15 s, while the long one, begun just before this wait, still has
    // most of its 2 s left for the check below.
    EXPECT_TRUE(FallsSilent([&] { return source.IsPlaying(*Short()); }));
    EXPECT_TRUE(source.IsPlaying(*Long()));
}

TEST_F(AudioSourceTest, VolumeAppliesAtOnceToEverythingPlaying) {
    auto& source = Source();
    source.SetClip(Long());
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Long(), 0.5f);
    // Full volume is 128 in the mixer: 0.5 * 128 = 64 for the clip, and 0.5 * 0.5 * 128 = 32 for
    // the one-shot, whose own scale multiplies the source's. The list is in channel order.
    EXPECT_EQ(VolumesOfBusyChannels(), (std::vector<int>{64, 32}));

    source.SetVolume(1);
    // The one-shot keeps its scale of 0.5 when the source's volume changes, so it rises to 64, not
    // 128.
    EXPECT_EQ(VolumesOfBusyChannels(), (std::vector<int>{128, 64}));
    source.SetVolume(7);  // clamped
    EXPECT_EQ(source.Volume(), 1);
    source.SetVolume(0);
    EXPECT_EQ(VolumesOfBusyChannels(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(source.IsPlaying());  // silent, still playing
}

TEST_F(AudioSourceTest, IsPlayingEndsWithTheClipUnlessItLoops) {
    auto& once = Source("once");
    once.SetClip(Short());
    once.Play();
    auto& looping = Source("looping");
    looping.SetClip(Short());
    looping.SetLoop(true);
    looping.Play();
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(FallsSilent([&] { return once.IsPlaying(); }));
    SDL_Delay(200);  // past the end of another round
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, SourcesOnOneObjectAreIndependent) {
    SceneObject& manager = runtime.CreateObject("AudioManager");
    auto& bgm = manager.AddComponent<AudioSource>();
    auto& se = manager.AddComponent<AudioSource>();
    bgm.SetClip(Long());
    bgm.SetLoop(true);
    bgm.Play();
    se.PlayOneShot(Long());
    se.Stop();
    EXPECT_TRUE(bgm.IsPlaying());
    EXPECT_FALSE(se.IsPlaying());
    EXPECT_EQ(BusyChannels(), 1);
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenItsObjectIsDeactivated) {
    Template speaker{"Speaker", [this](SceneObject& root) {
                         auto& source = root.AddComponent<AudioSource>();
                         source.SetClip(Long());
                     }};
    SceneObject& object = runtime.Instantiate(speaker);
    auto* source = object.GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetPlayOnAwake(false);
    object.SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, WhenChannelsRunOutTheMoreImportantSoundTakesTheLeastImportantChannel) {
    auto& background = Source("background");
    background.SetPriority(200);
    auto& crowd = Source("crowd");
    crowd.SetPriority(128);
    background.PlayOneShot(Long());
    // Starts at 1 because the background sound already holds a channel; together they fill them
    // all. A lower number is more important, so background at 200 ranks below crowd at 128 and is
    // the one to give way.
    for (int i = 1; i < AudioSystem::kChannelCount; ++i) crowd.PlayOneShot(Long());
    ASSERT_EQ(BusyChannels(), AudioSystem::kChannelCount);

    auto& music = Source("music");
    music.SetPriority(0);
    music.SetClip(Long());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(background.IsPlaying());

    auto& unimportant = Source("unimportant");
    unimportant.SetPriority(AudioSystem::kLowestPriority);
    unimportant.PlayOneShot(Long());
    EXPECT_FALSE(unimportant.IsPlaying());  // everything playing matters more
    EXPECT_EQ(BusyChannels(), AudioSystem::kChannelCount);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipIsAWarningAndNothing) {
    LogCapture log;
    auto& source = Source();
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    // One warning from Play with no clip set, one from the null one-shot.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no clip"), 2);
}

TEST_F(AudioSourceTest, AOneShotKeepsItsClipAliveUntilItEnds) {
    auto& source = Source();
    source.PlayOneShot(Long());
    Assets::ReleaseUnused();  // a scene change: nothing else holds the clip
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
