#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

using AudioSystemTest = AudioTest::AudioFixture;

// Keeps an environment variable set for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            ::unsetenv(name_);
        else
            ::setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

TEST_F(AudioSystemTest, HeadlessOpensTheDummyDriverQuietly) {
    AudioSystem::Close();
    LogCapture log;
    ASSERT_TRUE(AudioSystem::Open(true));
    EXPECT_TRUE(AudioSystem::IsDummy());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(AudioSystem::Open(true));  // once per app: a second open keeps the first
}

// The disk driver keeps pace with real time, so the clip is heard at once.
TEST_F(AudioSystemTest, HeadlessAskedForTheDiskDriverRecordsWhatItPlays) {
    AudioSystem::Close();
    const std::filesystem::path file = Root() / "recording.raw";
    ScopedEnv disk("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.c_str());
    ASSERT_TRUE(AudioSystem::Open(true));
    EXPECT_EQ(AudioSystem::DriverName(), "disk");
    auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
    source.PlayOneShot(AudioClip::Load("Audio/Se/short"));
    EXPECT_TRUE(FallsSilent([&] { return source.IsPlaying(); }));
    Assets::ReleaseAll();
    AudioSystem::Close();

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::int16_t loudest = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[i], 2);
        loudest = std::max<std::int16_t>(loudest, static_cast<std::int16_t>(std::abs(sample)));
    }
    EXPECT_GT(loudest, 4000);  // the test tone's level, less the conversion's rounding
}

TEST_F(AudioSystemTest, WithoutASoundDeviceFallsBackToTheDummyDriverWithOneWarningAndStillPlays) {
    AudioSystem::Close();
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-sound-device");
    LogCapture log;
    ASSERT_TRUE(AudioSystem::Open(false));
    EXPECT_TRUE(AudioSystem::IsDummy());
    EXPECT_EQ(log.Count(LogLevel::Warning, "No sound device"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
    source.PlayOneShot(AudioClip::Load("Audio/Se/short"));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(FallsSilent([&] { return source.IsPlaying(); }));  // the clip ends as it would with sound
}

// ALSA's search for a device it cannot find would print a line per failed
// step on the terminal before the game's one warning.
TEST_F(AudioSystemTest, AlsasProbingErrorsGoToTheLogNotTheTerminal) {
    AudioSystem::Close();
    ScopedEnv alsa("SDL_AUDIODRIVER", "alsa");
    ScopedEnv missingCard("AUDIODEV", "hw:37,0");
    LogCapture log;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(AudioSystem::Open(false));
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
    EXPECT_GE(log.Count(LogLevel::Info, "Sound: ALSA"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No sound device"), 1);
}

// An open begun in the background is finished by the first call that needs the
// device: a clip loads and plays at once, and the fallback's one warning comes as before.
TEST_F(AudioSystemTest, AnOpenBegunInTheBackgroundIsFinishedByTheFirstCallThatNeedsIt) {
    struct Case {
        const char* driver;
        int warnings;
    };
    for (const Case& c : {Case{"dummy", 0}, Case{"no-such-sound-device", 1}}) {
        SCOPED_TRACE(c.driver);
        AudioSystem::Close();
        ScopedEnv driver("SDL_AUDIODRIVER", c.driver);
        LogCapture log;
        AudioSystem::BeginOpen(false);
        AudioSystem::BeginOpen(false);  // once: a second call while it opens changes nothing
        auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
        source.PlayOneShot(AudioClip::Load("Audio/Se/short"));
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_TRUE(AudioSystem::IsDummy());
        EXPECT_EQ(log.Count(LogLevel::Warning, "No sound device"), c.warnings);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        Assets::ReleaseAll();
    }
}

// Closed while it is still opening (a window that failed, a quick exit), it
// waits for the thread and closes; the next open starts afresh.
TEST_F(AudioSystemTest, ClosingWhileTheBackgroundOpenRunsWaitsForItAndCloses) {
    AudioSystem::Close();
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-sound-device");
    AudioSystem::BeginOpen(false);
    AudioSystem::Close();
    EXPECT_FALSE(AudioSystem::IsOpen());
    EXPECT_EQ(AudioClip::Load("Audio/Se/short"), nullptr);
    ASSERT_TRUE(AudioSystem::Open(false));
    EXPECT_TRUE(AudioSystem::IsDummy());
}

TEST_F(AudioSystemTest, ClosedSystemTurnsEveryCallIntoNothing) {
    auto clip = AudioClip::Load("Audio/Bgm/long");
    auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    AudioSystem::Close();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.SetVolume(0.3f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
