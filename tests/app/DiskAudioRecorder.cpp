#include "DiskAudioRecorder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace AppTest {
namespace {
// A healthy run reaches every frame in milliseconds; this only ends a stuck one.
constexpr auto StuckDriver = std::chrono::seconds(10);
constexpr SDL_AudioDeviceID LastDevice = 64;  // far more than SDL opens at once
}  // namespace

DiskAudioRecorder::DiskAudioRecorder(const std::filesystem::path& folder) : pipe(folder / "recording.pipe") {
    std::filesystem::create_directories(folder);
    std::filesystem::remove(pipe);
    ::mkfifo(pipe.c_str(), 0600);
    // Opened without waiting for a writer, so that the driver's open finds a reader.
    fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // No delay between buffers: the frames, not the clock, pace the mixer.
    const std::pair<const char*, std::string> environment[] = {
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", pipe.string()}, {"SDL_DISKAUDIODELAY", "0"}};
    for (const auto& [name, value] : environment) {
        const char* old = std::getenv(name);
        savedEnvironment.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
    // Set before the mixer opens, so that its first buffer is kept and paced too.
    Mix_SetPostMix(&DiskAudioRecorder::OnMixed, this);
}

DiskAudioRecorder::~DiskAudioRecorder() {
    Release();
    if (reader.joinable()) reader.join();
    if (fd >= 0) ::close(fd);
    std::filesystem::remove(pipe);
    for (const auto& [name, value] : savedEnvironment) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

// The mixer's format, and the device SDL plays it on; the audio thread or
// Begin may take them first. Called with `mutex` held.
bool DiskAudioRecorder::TakeFormat() {
    if (bytesPerSample > 0) return true;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0 ||
        SDL_AUDIO_BITSIZE(format) != 16)
        return false;
    SDL_AudioDeviceID found = 1;
    while (found <= LastDevice && SDL_GetAudioDeviceStatus(found) == SDL_AUDIO_STOPPED) ++found;
    if (found > LastDevice) return false;
    device = found;
    rate = frequency;
    bytesPerSample = 2 * channels;
    return true;
}

bool DiskAudioRecorder::Begin() {
    {
        std::lock_guard lock(mutex);
        if (!TakeFormat()) return false;
    }
    reader = std::thread([this] { ReadUntilEnd(); });
    return true;
}

// Whether the mixer has not yet reached the end of the frames done. Called with `mutex` held.
bool DiskAudioRecorder::IsBehind() const {
    return bytesPerSample > 0 && static_cast<std::int64_t>(mixed.size()) < FrameStart(framesDone) * bytesPerSample;
}

// Runs on the audio thread, with the mixer locked, on what the driver is
// handed next; pausing from here takes no lock and stops the next buffer.
void DiskAudioRecorder::OnMixed(void* self, std::uint8_t* stream, int length) {
    auto& recorder = *static_cast<DiskAudioRecorder*>(self);
    {
        std::lock_guard lock(recorder.mutex);
        recorder.mixed.insert(recorder.mixed.end(), stream, stream + length);
        recorder.tags.push_back({static_cast<std::int64_t>(recorder.mixed.size()), recorder.framesDone});
        if (recorder.TakeFormat() && !recorder.isReleased && !recorder.IsBehind())
            SDL_PauseAudioDevice(recorder.device, 1);
    }
    recorder.changed.notify_all();
}

// Drains the pipe while the mixer is meant to run, so that the driver goes on.
void DiskAudioRecorder::ReadUntilEnd() {
    std::vector<char> chunk(16384);
    for (;;) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return isReleased || IsBehind(); });
        }
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // the driver closed its end
    }
    {
        std::lock_guard lock(mutex);
        isEnded = true;
    }
    changed.notify_all();
}

bool DiskAudioRecorder::ReachFrames(std::int64_t frames) {
    std::unique_lock lock(mutex);
    framesDone = frames;
    const bool isBehind = IsBehind();
    const SDL_AudioDeviceID paused = device;
    lock.unlock();
    changed.notify_all();
    // SDL's lock is taken outside ours: the audio thread takes ours inside SDL's.
    if (isBehind) SDL_PauseAudioDevice(paused, 0);
    lock.lock();
    return changed.wait_for(lock, StuckDriver, [this] { return !IsBehind() || isEnded; }) && !IsBehind();
}

void DiskAudioRecorder::Release() {
    SDL_AudioDeviceID paused = 0;
    {
        std::lock_guard lock(mutex);
        if (isReleased) return;
        isReleased = true;
        paused = device;
    }
    changed.notify_all();
    Mix_SetPostMix(nullptr, nullptr);
    if (paused) SDL_PauseAudioDevice(paused, 0);
}

std::vector<std::int16_t> DiskAudioRecorder::Finish() {
    if (reader.joinable()) reader.join();
    std::lock_guard lock(mutex);
    if (bytesPerSample == 0) return {};
    const auto step = static_cast<std::size_t>(bytesPerSample);
    std::vector<std::int16_t> first(mixed.size() / step);
    for (std::size_t i = 0; i < first.size(); ++i) std::memcpy(&first[i], &mixed[i * step], 2);
    return first;
}

std::int64_t DiskAudioRecorder::MaxLeadSamples() const {
    std::lock_guard lock(mutex);
    if (bytesPerSample == 0) return 0;
    std::int64_t lead = 0;
    for (const Tag& tag : tags) lead = std::max(lead, tag.end / bytesPerSample - FrameStart(tag.framesDone));
    return lead;
}

}  // namespace AppTest
