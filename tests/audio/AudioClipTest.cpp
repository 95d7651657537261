#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

#include <fstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

using AudioClipTest = AudioTest::AudioFixture;

TEST_F(AudioClipTest, LoadsByAssetPathOnceAndKnowsItsLength) {
    auto clip = AudioClip::Load("Audio/Se/short");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Path(), "Audio/Se/short");
    EXPECT_NEAR(clip->Length(), 0.15f, 0.01f);  // resampled to the device, same duration
    EXPECT_EQ(AudioClip::Load("Audio/Se/short"), clip);
}

// What the mixer holds of a clip, loaded afresh.
std::vector<Uint8> Samples(const std::string& path) {
    Assets::ReleaseAll();
    auto clip = AudioClip::Load(path);
    return clip ? std::vector<Uint8>(clip->Chunk()->abuf, clip->Chunk()->abuf + clip->Chunk()->alen) : std::vector<Uint8>{};
}

// The build converts the sounds to the mixer's format as the mixer would, so a
// clip read from its copy is the very same sound, with no resampling at load;
// a copy that cannot be read is a warning and the sound's own file.
TEST_F(AudioClipTest, TheBuildsCopyInTheMixersFormatIsTheSameSoundAndAnUnreadableOneFallsBackToTheSound) {
    const std::filesystem::path made = Root() / "made";
    const std::string command = std::string("\"") + RINGTOSS_DEVICE_SOUNDS + "\" \"" + Root().string() + "\" \"" + made.string() + "\" >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::filesystem::path copy = made / "Audio/Se/short.44100.wav";
    ASSERT_TRUE(std::filesystem::is_regular_file(copy));

    const std::vector<Uint8> converted = Samples("Audio/Se/short");
    ASSERT_FALSE(converted.empty());
    Assets::SetDetailRoot(made);
    EXPECT_EQ(Samples("Audio/Se/short"), converted);

    std::ofstream(copy, std::ios::trunc) << "RIFF? not a sound at all";
    LogCapture log;
    EXPECT_EQ(Samples("Audio/Se/short"), converted);
    EXPECT_EQ(log.Count(LogLevel::Warning, "short.44100.wav cannot be read"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Assets::SetDetailRoot({});
}

// A clip converted to the device's rate and channels holds its sound, not the
// conversion's working buffer (four times as much for a mono 22 kHz file).
TEST_F(AudioClipTest, HoldsOnlyItsConvertedSound) {
    for (const char* path : {"Audio/Se/short", "Audio/Bgm/long"}) {
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        const Mix_Chunk& chunk = *clip->Chunk();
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

}  // namespace
