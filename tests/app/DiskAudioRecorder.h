#pragma once
#include <SDL_audio.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace AppTest {

// Records what the app's mixer plays on SDL's disk driver, in step with the
// frames of a headless run, in whatever format the mixer was opened.
//
// The mixer is paced by what it mixed: once it has mixed up to the end of
// the frames done, its device is paused until the next frame is done, so
// sample s of the recording is heard at game time s / Rate(). A sound
// started in frame F is never early and late by at most about a mixing
// buffer (the mixer had mixed up to F's start, and a little past it, when F
// began); what stops in frame F is gone from F's end plus that lead. Every
// buffer is tagged with the frames done when it was mixed, which measures
// the lead. The recording is taken from the mixer itself; the driver writes
// into a pipe that is read only while the mixer is meant to run, so a paused
// driver waits there instead of writing silence at full speed.
class DiskAudioRecorder {
public:
    // Points SDL's audio at a pipe in `folder` for the app about to start.
    explicit DiskAudioRecorder(const std::filesystem::path& folder);
    ~DiskAudioRecorder();
    DiskAudioRecorder(const DiskAudioRecorder&) = delete;
    DiskAudioRecorder& operator=(const DiskAudioRecorder&) = delete;

    // Once the app has opened its audio (the driver holds the pipe): starts
    // reading; false if no mixer plays 16-bit sound.
    bool Begin();
    int Rate() const { return rate; }  // samples a second, once begun
    // Where frame `frame` (counted from 0) starts in the recording.
    std::int64_t FrameStart(std::int64_t frame) const { return frame * rate / 60; }

    // After each frame: lets the mixer reach the end of `framesDone` frames
    // and waits until it has; false if the driver stopped.
    bool ReachFrames(std::int64_t framesDone);
    // Before the app closes its audio: lets the mixer and the driver run
    // free, so that neither is held while it shuts down.
    void Release();
    // After the app closed its audio: the first channel of all that was mixed.
    std::vector<std::int16_t> Finish();

    // How far past the frames done the mixed sound ever reached, in samples:
    // the end of the furthest buffer against the frames done when it was mixed.
    std::int64_t MaxLeadSamples() const;

private:
    // In bytes as mixed: the format is known only once the mixer is open.
    struct Tag {
        std::int64_t end;  // where the buffer ends in the recording
        std::int64_t framesDone;
    };
    static void OnMixed(void* self, std::uint8_t* stream, int length);
    bool TakeFormat();
    bool IsBehind() const;
    void ReadUntilEnd();

    std::filesystem::path pipe;
    int fd = -1;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
    SDL_AudioDeviceID device = 0;
    int rate = 0;
    int bytesPerSample = 0;  // of all channels together
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> mixed;
    bool isReleased = false;
    bool isEnded = false;
    std::int64_t framesDone = 0;
    std::vector<Tag> tags;
    std::thread reader;
};

}  // namespace AppTest
