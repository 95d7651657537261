#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <malloc.h>

#include <fstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

using AudioClipTest = AudioTest::AudioFixture;

TEST_F(AudioClipTest, LoadsByAssetPathOnceAndKnowsItsLength) {
    auto clip = AudioClip::Load("Audio/Se/short");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Path(), "Audio/Se/short");
    EXPECT_NEAR(clip->Length(), 0.15f, 0.01f);
    EXPECT_EQ(AudioClip::Load("Audio/Se/short"), clip);
}

// What the mixer holds of a clip, loaded afresh.
std::vector<Uint8> Samples(const std::string& path) {
    Assets::ReleaseAll();
    auto clip = AudioClip::Load(path);
    return clip ? std::vector<Uint8>(clip->Chunk()->abuf, clip->Chunk()->abuf + clip->Chunk()->alen) : std::vector<Uint8>{};
}

// The file's samples as SDL reads them, converted to nothing.
std::vector<Uint8> FileSamples(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return {};
    std::vector<Uint8> samples(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    return samples;
}

// The mixer plays in the sounds' own format, so a clip in it holds its file's
// samples byte for byte: no resampled copy, no working buffer around it.
TEST_F(AudioClipTest, AClipInTheSoundsFormatHoldsItsFilesSamplesAsTheyAre) {
    for (const char* path : {"Audio/Se/short", "Audio/Bgm/long"}) {
        const std::vector<Uint8> held = Samples(path);
        ASSERT_FALSE(held.empty()) << path;
        EXPECT_EQ(held, FileSamples(Root() / (std::string(path) + ".wav"))) << path;
    }
}

// A sound of another rate or in stereo still plays: converted when loaded,
// as long as before, and holding its converted sound, not the conversion's
// working buffer (up to 16 times the file).
TEST_F(AudioClipTest, AClipInAnotherFormatIsConvertedKeepsItsLengthAndHoldsOnlyItsSound) {
    struct Case {
        std::uint32_t rate;
        std::uint16_t channels;
    };
    for (const Case c : {Case{11025, 1}, Case{44100, 1}, Case{48000, 1}, Case{22050, 2}, Case{44100, 2}}) {
        const std::string path = "Audio/Se/other" + std::to_string(c.rate) + "x" + std::to_string(c.channels);
        TestWav::Write16(Root() / (path + ".wav"), std::vector<std::int16_t>(c.rate / 2 * c.channels, 1000), c.rate,
                         c.channels);
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(clip->Length(), 0.5f, 0.01f) << path;
        const Mix_Chunk& chunk = *clip->Chunk();
        EXPECT_EQ(chunk.alen % (2 * AudioSystem::kOutputChannels), 0u) << path;
        EXPECT_LT(malloc_usable_size(chunk.abuf), chunk.alen + 4096) << path;
    }
}

TEST_F(AudioClipTest, MissingOrMalformedClipIsALoggedErrorAndNone) {
    std::ofstream(Root() / "Audio/Se/garbled.wav") << "RIFF? not a sound at all";
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Audio/Se/absent"));
    EXPECT_FALSE(AudioClip::Load("Audio/Se/garbled"));
    EXPECT_FALSE(AudioClip::Load("../outside"));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Audio/Se/absent\" not found"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Audio/Se/garbled\" cannot be read"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"../outside\" not found"), 1);
}

TEST_F(AudioClipTest, LoadingWithTheSystemClosedIsALoggedErrorAndLaterLoadingWorks) {
    AudioSystem::Close();
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Audio/Se/short"));
    EXPECT_EQ(log.Count(LogLevel::Error, "the audio system is not open"), 1);
    ASSERT_TRUE(AudioSystem::Open(true));
    EXPECT_TRUE(AudioClip::Load("Audio/Se/short"));  // the failure was not cached
}

// An effect sounds at one moment of a scene: its samples go when it has been
// neither played nor playing for a while, and come back, the same, when it is
// played again. A looped sound is never cut; a file gone meanwhile is said
// once and plays nothing.
TEST_F(AudioClipTest, AnUnusedClipLetsItsSamplesGoAndReadsThemAgainWhenNextPlayed) {
    // The clock runs on while clips load (a slow machine takes milliseconds),
    // so the clip's stamp is only known to lie between these two readings.
    const std::uint64_t beforeLoading = SDL_GetTicks64();
    auto effect = AudioClip::Load("Audio/Se/short");
    auto looped = AudioClip::Load("Audio/Bgm/long");
    ASSERT_TRUE(effect && looped);
    const std::vector<Uint8> samples(effect->Chunk()->abuf, effect->Chunk()->abuf + effect->Chunk()->alen);
    const AudioSystem::Owner owner = AudioSystem::NewOwner();
    ASSERT_GE(AudioSystem::Play(*looped, true, 1, 0, owner), 0);
    SDL_Delay(3);
    const std::uint64_t afterLoading = SDL_GetTicks64();

    AudioClip::LetGoUnused(beforeLoading + AudioClip::kKeepMilliseconds - 1);
    EXPECT_TRUE(effect->HoldsSamples());  // not yet unused for long
    AudioClip::LetGoUnused(afterLoading + AudioClip::kKeepMilliseconds);
    EXPECT_FALSE(effect->HoldsSamples());
    EXPECT_TRUE(looped->HoldsSamples());  // still playing

    const int channel = AudioSystem::Play(*effect, false, 1, 0, owner);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(AudioSystem::IsPlaying(channel, owner));
    EXPECT_EQ(std::vector<Uint8>(effect->Chunk()->abuf, effect->Chunk()->abuf + effect->Chunk()->alen), samples);

    AudioSystem::Stop(channel, owner);
    AudioClip::LetGoUnused(SDL_GetTicks64() + AudioClip::kKeepMilliseconds);
    ASSERT_FALSE(effect->HoldsSamples());
    std::filesystem::remove(Root() / "Audio/Se/short.wav");
    LogCapture log;
    EXPECT_EQ(AudioSystem::Play(*effect, false, 1, 0, owner), -1);
    EXPECT_EQ(AudioSystem::Play(*effect, false, 1, 0, owner), -1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Audio/Se/short\" cannot be read again"), 1);
}

}  // namespace
