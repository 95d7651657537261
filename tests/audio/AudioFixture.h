#pragma once
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WavFile.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace AudioTest {

// A mono 16-bit PCM tone of `seconds`, written byte by byte.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / kRate));
    TestWav::WriteMono16(file, samples, kRate);
}

// Clips in a temporary asset root and the audio system open on the dummy driver.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("ringtoss-audio-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        WriteWav(root_ / "Audio/Se/short.wav", 0.15f);
        WriteWav(root_ / "Audio/Bgm/long.wav", 2.0f);
        savedRoot_ = Engine::Assets::Root();
        Engine::Assets::SetRoot(root_);
        ASSERT_TRUE(Engine::AudioSystem::Open(true));
    }

    void TearDown() override {
        Engine::Assets::ReleaseAll();
        Engine::AudioSystem::Close();
        Engine::Assets::SetRoot(savedRoot_);
        std::filesystem::remove_all(root_);
    }

    const std::filesystem::path& Root() const { return root_; }

    // What the mixer is doing, read from SDL_mixer itself.
    static int BusyChannels() { return Mix_Playing(-1); }
    static std::vector<int> VolumesOfBusyChannels() {
        std::vector<int> volumes;
        for (int channel = 0; channel < Engine::AudioSystem::kChannelCount; ++channel)
            if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
        return volumes;
    }

    // The dummy driver mixes in real time: waits (up to a generous limit, for
    // a loaded machine) until `isPlaying` turns false; false if it never does.
    template <class IsPlaying>
    static bool FallsSilent(IsPlaying isPlaying) {
        for (int waited = 0; waited < 5000; waited += 10) {
            if (!isPlaying()) return true;
            SDL_Delay(10);
        }
        return false;
    }

    Engine::Runtime runtime;

private:
    std::filesystem::path root_;
    std::filesystem::path savedRoot_;
};

}  // namespace AudioTest
