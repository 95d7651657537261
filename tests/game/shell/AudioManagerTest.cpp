/*
 * Runs the audio manager in a test scene and reads its state from the audio sources on its object.
 * At rest there are two, one for effects and one for music; a cross-fade adds a third and removes
 * the old music source at its end, so counting the sources, and those that play, shows whether a
 * fade ended properly. The sound switch is kept in the player data, which tests and manager share,
 * and it must be set before the calls it is meant to affect.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PlaySeButton.h"

using BgmName = AudioManager::BgmName;
using SeName = AudioManager::SeName;

namespace {

class AudioManagerTest : public ShellTest::EngineTest {
protected:
    AudioManager& BuildManager() {
        Engine::SceneObject& root = BuildTestScene([](Engine::SceneObject& r) { r.AddComponent<AudioManager>(); });
        return *root.GetComponent<AudioManager>();
    }
    void SwitchSound(bool isOn) {
        // The player data only offers a toggle, so it is flipped just when the state differs;
        // otherwise asking for sound that is already on would turn it off.
        if (PlayerDataManager::Instance().IsActiveAudio() != isOn) PlayerDataManager::Instance().SwitchAudioActivity();
    }
    static std::size_t SourceCount(const AudioManager& manager) {
        return manager.Object().GetComponents<Engine::AudioSource>().size();
    }
    static std::size_t PlayingCount(const AudioManager& manager) {
        std::size_t playing = 0;
        for (const Engine::AudioSource* source : manager.Object().GetComponents<Engine::AudioSource>())
            playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }
    static std::string MusicPath(const AudioManager& audio) {
        const auto& clip = audio.BgmSource()->Clip();
        // A source without a clip gives an empty path, so a comparison fails instead of reading
        // through a null clip.
        return clip ? clip->Path() : "";
    }
    // At 60 frames a second 2.5 s are 150 frames, which leaves 15 to spare.
    static constexpr int CrossFadeFrames = 165;  // 2.5 s and a few frames
};

// Counted by the error of a clip that is missing: a second attempt would log again.
TEST_F(AudioManagerTest, ThreeButtonsWithTheSameEffectLoadItOnce) {
    Engine::Assets::SetRoot(ShellTest::FreshDirectory("no-assets"));
    Engine::LogCapture log;
    BuildTestScene([](Engine::SceneObject& root) {
        root.AddComponent<AudioManager>();
        for (const char* name : {"A", "B", "C"}) {
            Engine::SceneObject& button = root.CreateChild(name);
            button.AddComponent<Engine::Button>();
            button.AddComponent<Util::PlaySeButton>().seName = SeName::Ring_Throw;
        }
    });
    RunFrames(1);  // the buttons start
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Audio/Se/ring_throw"), 1);
}

// The switch is asked only when a sound starts. While it is off, neither the effect nor the music
// begins; turned off later, it leaves the music running until StopBgm. Silencing what already
// plays takes ApplySoundSwitch.
TEST_F(AudioManagerTest, TheSoundSwitchGatesWhatStartsAndStopsNothing) {
    AudioManager& audio = BuildManager();
    audio.LoadSe(SeName::Button_Default);
    audio.LoadBgm(BgmName::Default);
    SwitchSound(false);
    audio.PlaySe(SeName::Button_Default);
    audio.PlayBgm(BgmName::Default, true);
    EXPECT_FALSE(audio.SeSource()->IsPlaying());
    EXPECT_FALSE(audio.BgmSource()->IsPlaying());

    SwitchSound(true);
    audio.PlaySe(SeName::Button_Default);
    audio.PlayBgm(BgmName::Default, true);
    EXPECT_TRUE(audio.SeSource()->IsPlaying());
    ASSERT_TRUE(audio.BgmSource()->IsPlaying());
    EXPECT_TRUE(audio.BgmSource()->IsLoop());
    EXPECT_EQ(audio.BgmSource()->Priority(), 0);

    SwitchSound(false);
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
    audio.StopBgm();
    EXPECT_FALSE(audio.BgmSource()->IsPlaying());
}

TEST_F(AudioManagerTest, ACrossFadeEndsWithOneMusicSourcePlayingAtFullVolume) {
    AudioManager& audio = BuildManager();
    audio.LoadBgm(BgmName::Default);
    SwitchSound(true);
    audio.PlayBgm(BgmName::Default, true);
    // A Ref becomes false when its object is destroyed, so the old source can still be asked about
    // after the fade, where a plain pointer would dangle.
    Engine::Ref<Engine::AudioSource> previous(audio.BgmSource());

    audio.CrossFadeBgm(BgmName::Default, true);
    // The effect source, the old music and the new music, from the moment the fade begins.
    EXPECT_EQ(SourceCount(audio), 3u);
    RunFrames(75);  // half way
    auto sources = audio.Object().GetComponents<Engine::AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    // After 75 of 150 frames both volumes should be near one half. The wide bounds hold without
    // fixing the exact curve of the fade.
    EXPECT_GT(sources[2]->Volume(), 0.2f);
    EXPECT_LT(sources[2]->Volume(), 0.8f);
    EXPECT_GT(previous->Volume(), 0.2f);
    EXPECT_LT(previous->Volume(), 0.8f);

    // Together 165 frames, past the end of the fade: the old source is destroyed and the one added
    // last has become the music source.
    RunFrames(90);
    EXPECT_EQ(SourceCount(audio), 2u);
    EXPECT_FALSE(previous);
    EXPECT_EQ(audio.BgmSource(), sources[2]);
    EXPECT_FLOAT_EQ(audio.BgmSource()->Volume(), 1.f);
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
}

// The music plays from its files: its clips hold none of its samples, and
// both pieces sound through a cross-fade; the effects stay whole clips.
TEST_F(AudioManagerTest, TheMusicIsStreamedFromItsFilesAndTheEffectsAreHeldWhole) {
    AudioManager& audio = BuildManager();
    audio.LoadBgm(BgmName::Default);
    audio.LoadBgm(BgmName::Main_Game);
    audio.LoadSe(SeName::Button_Default);
    SwitchSound(true);
    audio.PlayBgm(BgmName::Default, true);
    ASSERT_TRUE(audio.BgmSource()->Clip());
    EXPECT_TRUE(audio.BgmSource()->Clip()->IsStreamed());
    EXPECT_EQ(audio.BgmSource()->Clip()->Chunk(), nullptr);

    audio.CrossFadeBgm(BgmName::Main_Game, true);
    RunFrames(75);
    // Both pieces play half way through the fade and one is left after it; the effect played below
    // makes it two again.
    EXPECT_EQ(PlayingCount(audio), 2u);
    RunFrames(90);
    EXPECT_EQ(PlayingCount(audio), 1u);
    EXPECT_TRUE(audio.BgmSource()->Clip()->IsStreamed());
    EXPECT_EQ(MusicPath(audio), "Audio/Bgm/main_game");

    audio.PlaySe(SeName::Button_Default);
    EXPECT_TRUE(audio.SeSource()->IsPlaying());
    EXPECT_EQ(PlayingCount(audio), 2u);
}

// Unlike PlayBgm, CrossFadeBgm starts music even while the switch is off, so a caller that must
// respect the switch has to ask it first. ChangeBgm stays silent in that state.
TEST_F(AudioManagerTest, ACrossFadeDoesNotAskTheSoundSwitch) {
    AudioManager& audio = BuildManager();
    audio.LoadBgm(BgmName::Default);
    SwitchSound(false);
    audio.CrossFadeBgm(BgmName::Default, true);
    RunFrames(165);
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
    EXPECT_FLOAT_EQ(audio.BgmSource()->Volume(), 1.f);
}

TEST_F(AudioManagerTest, ASceneKeepsMusicThatPlaysAlreadyAndCrossFadesIntoOther) {
    AudioManager& audio = BuildManager();
    SwitchSound(true);
    // ChangeBgm needs no LoadBgm before it, unlike the direct calls in the other tests, which load
    // their clips first.
    audio.ChangeBgm(BgmName::Default);  // the title
    RunFrames(CrossFadeFrames);
    ASSERT_TRUE(audio.BgmSource()->IsPlaying());
    Engine::Ref<Engine::AudioSource> title(audio.BgmSource());

    audio.ChangeBgm(BgmName::Default);  // the skin screen: the same track goes on
    // Still two sources, so no fade was started for the track that is already playing.
    EXPECT_EQ(SourceCount(audio), 2u);
    audio.ChangeBgm(BgmName::Main_Game);  // the play
    RunFrames(CrossFadeFrames);
    EXPECT_FALSE(title);
    EXPECT_EQ(MusicPath(audio), "Audio/Bgm/main_game");
    EXPECT_TRUE(audio.BgmSource()->IsPlaying());
    EXPECT_EQ(PlayingCount(audio), 1u);
}

// Scene changes quicker than a cross-fade: each fade must not leave a source behind.
TEST_F(AudioManagerTest, CrossFadesInQuickSuccessionEndWithOneMusicSourcePlaying) {
    AudioManager& audio = BuildManager();
    audio.LoadBgm(BgmName::Default);
    audio.LoadBgm(BgmName::Main_Game);
    SwitchSound(true);
    audio.CrossFadeBgm(BgmName::Default, true);
    RunFrames(CrossFadeFrames);
    audio.CrossFadeBgm(BgmName::Main_Game, true);
    // Only 60 of the 150 frames, so the fade to the second track is still under way when the next
    // one starts.
    RunFrames(60);
    audio.CrossFadeBgm(BgmName::Default, true);
    RunFrames(CrossFadeFrames);
    // The effect source and one music source; one left over from the interrupted fade would make
    // three.
    EXPECT_EQ(SourceCount(audio), 2u);
    EXPECT_EQ(PlayingCount(audio), 1u);
    EXPECT_EQ(MusicPath(audio), "Audio/Bgm/default");
    EXPECT_FLOAT_EQ(audio.BgmSource()->Volume(), 1.f);
}

TEST_F(AudioManagerTest, TheSwitchTurnedOffSilencesEverythingAtOnceAndTurnedOnStartsTheScenesMusic) {
    AudioManager& audio = BuildManager();
    audio.LoadSe(SeName::Level_Up);
    SwitchSound(true);
    audio.ChangeBgm(BgmName::Default);
    RunFrames(30);  // in the middle of its fade-in
    audio.PlaySe(SeName::Level_Up);
    ASSERT_EQ(PlayingCount(audio), 2u);

    SwitchSound(false);
    // Changing the stored switch does not stop a sound by itself; this call does, even in the
    // middle of a fade.
    audio.ApplySoundSwitch();
    EXPECT_EQ(PlayingCount(audio), 0u);
    // With the switch off the request is only remembered: nothing plays even after the time of a
    // whole fade.
    audio.ChangeBgm(BgmName::Main_Game);  // a scene changed meanwhile
    RunFrames(CrossFadeFrames);
    EXPECT_EQ(PlayingCount(audio), 0u);

    SwitchSound(true);
    audio.ApplySoundSwitch();
    // The remembered track starts at once and at full volume. No frame is run between the call and
    // these checks, so a fade-in would fail them.
    EXPECT_EQ(PlayingCount(audio), 1u);
    EXPECT_EQ(MusicPath(audio), "Audio/Bgm/main_game");
    EXPECT_FLOAT_EQ(audio.BgmSource()->Volume(), 1.f);
}

}  // namespace
