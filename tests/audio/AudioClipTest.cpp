#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <malloc.h>

#include <fstream>

#include "AudioFixture.h"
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
