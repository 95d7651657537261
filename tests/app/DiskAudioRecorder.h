#pragma once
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
// frames of a headless run.
//
// The driver writes into a pipe that this reads, and the reader lets the
// recording grow only as far as the frames have gone: before each frame the
// recording has reached that frame's start, so a sound the frame starts lands
// at or after it. The driver may run ahead of the frames by what the pipe and
// the buffer it is writing hold; every mixing buffer is tagged with the frames
// done when it was mixed, which measures that lead. Sample s of the recording
// is thus heard at game time s / 44100 s: a sound is never early, it is late
// by less than the lead, and what stops in frame F is gone by F's start plus
// the lead.
class DiskAudioRecorder {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int SamplesPerFrame = SampleRate / 60;

    // Points SDL's audio at a pipe in `folder` for the app about to start.
    explicit DiskAudioRecorder(const std::filesystem::path& folder);
    ~DiskAudioRecorder();
    DiskAudioRecorder(const DiskAudioRecorder&) = delete;
    DiskAudioRecorder& operator=(const DiskAudioRecorder&) = delete;

    // Once the app has opened its audio (the driver holds the pipe): starts reading.
    void Begin();
    // After each frame: lets the recording reach the end of `framesDone`
    // frames and waits until it has; false if the driver stopped writing.
    bool ReachFrames(std::int64_t framesDone);
    // Before the app closes its audio: reads whatever comes, so the driver
    // is never stuck writing while it shuts down.
    void Release();
    // After the app closed its audio: the left channel of the whole recording.
    std::vector<std::int16_t> Finish();

    // How far past the frames done the mixed sound ever reached, in samples:
    // the end of the furthest mixing buffer.
    std::int64_t MaxLeadSamples() const;

private:
    struct Tag {
        std::int64_t endSample;  // where the buffer ends in the recording
        std::int64_t framesDone;
    };
    static void OnMixed(void* self, std::uint8_t* stream, int length);
    void ReadUntilEnd();

    std::filesystem::path pipe;
    int fd = -1;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> bytes;
    std::size_t allowedBytes = 0;
    bool isReleased = false;
    bool isEnded = false;
    std::int64_t framesDone = 0;
    std::int64_t mixedSamples = 0;
    std::vector<Tag> tags;
    std::thread reader;
};

}  // namespace AppTest
