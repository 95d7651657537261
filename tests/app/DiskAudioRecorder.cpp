#include "DiskAudioRecorder.h"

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
constexpr int BytesPerSample = 2 * 2;  // 16-bit stereo
// A healthy run reaches every frame in milliseconds; this only ends a stuck one.
constexpr auto StuckDriver = std::chrono::seconds(10);
}  // namespace

DiskAudioRecorder::DiskAudioRecorder(const std::filesystem::path& folder) : pipe(folder / "recording.pipe") {
    std::filesystem::create_directories(folder);
    std::filesystem::remove(pipe);
    ::mkfifo(pipe.c_str(), 0600);
    // Opened without waiting for a writer, so that the driver's open finds a reader.
    fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The smallest pipe keeps the driver's lead to about one mixing buffer.
    ::fcntl(fd, F_SETPIPE_SZ, 4096);
    // No delay between buffers: the pipe, not the clock, paces the driver.
    const std::pair<const char*, std::string> environment[] = {
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", pipe.string()}, {"SDL_DISKAUDIODELAY", "0"}};
    for (const auto& [name, value] : environment) {
        const char* old = std::getenv(name);
        savedEnvironment.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
    // Set before the mixer opens, so that its first buffer is tagged too.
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

void DiskAudioRecorder::Begin() {
    reader = std::thread([this] { ReadUntilEnd(); });
}

// Runs on the audio thread, with the mixer locked.
void DiskAudioRecorder::OnMixed(void* self, std::uint8_t* /*stream*/, int length) {
    auto& recorder = *static_cast<DiskAudioRecorder*>(self);
    std::lock_guard lock(recorder.mutex);
    recorder.mixedSamples += length / BytesPerSample;
    recorder.tags.push_back({recorder.mixedSamples, recorder.framesDone});
}

void DiskAudioRecorder::ReadUntilEnd() {
    std::vector<char> chunk(16384);
    for (;;) {
        std::size_t wanted = 0;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return isReleased || allowedBytes > bytes.size(); });
            wanted = isReleased ? chunk.size() : std::min(chunk.size(), allowedBytes - bytes.size());
        }
        const ssize_t got = ::read(fd, chunk.data(), wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // the driver closed its end
        {
            std::lock_guard lock(mutex);
            bytes.insert(bytes.end(), chunk.data(), chunk.data() + got);
        }
        changed.notify_all();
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
    allowedBytes = static_cast<std::size_t>(frames * SamplesPerFrame * BytesPerSample);
    changed.notify_all();
    return changed.wait_for(lock, StuckDriver, [this] { return bytes.size() >= allowedBytes || isEnded; }) &&
           bytes.size() >= allowedBytes;
}

void DiskAudioRecorder::Release() {
    {
        std::lock_guard lock(mutex);
        if (isReleased) return;
        isReleased = true;
    }
    Mix_SetPostMix(nullptr, nullptr);
    changed.notify_all();
}

std::vector<std::int16_t> DiskAudioRecorder::Finish() {
    if (reader.joinable()) reader.join();
    std::lock_guard lock(mutex);
    std::vector<std::int16_t> left(bytes.size() / BytesPerSample);
    for (std::size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], &bytes[i * BytesPerSample], 2);
    return left;
}

std::int64_t DiskAudioRecorder::MaxLeadSamples() const {
    std::lock_guard lock(mutex);
    std::int64_t lead = 0;
    for (const Tag& tag : tags) lead = std::max(lead, tag.endSample - tag.framesDone * SamplesPerFrame);
    return lead;
}

}  // namespace AppTest
