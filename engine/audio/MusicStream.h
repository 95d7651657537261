#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/PcmFile.h"

namespace Engine {

// One playing piece of music, read from its file in pieces into a small ring
// of samples. One thread tops the ring up (Refill), the audio thread alone
// mixes from it (MixInto): mixing reads no file, allocates nothing and
// waits on nothing. A ring that runs dry plays silence until it is topped up
// again, then goes on from the sample where it stopped.
class MusicStream {
public:
    static constexpr std::uint32_t kRingSamples = 8192;  // 0.37 s at 22050 Hz
    static constexpr int kMaxVolume = 128;               // the mixer's full volume

    // `name` says which piece in the log; `ringSamples` is rounded up to a power of two.
    MusicStream(std::unique_ptr<PcmFile> file, bool isLoop, std::string name, std::uint32_t ringSamples = kRingSamples);
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Fills the ring's free part from the file, from its start again at its end when looping.
    void Refill();
    // Adds `count` samples at the stream's volume to `out`, clipped as the
    // mixer clips its channels; nothing where the ring is dry.
    void MixInto(std::int16_t* out, std::size_t count);

    void SetVolume(int volume);  // 0 .. kMaxVolume
    // Played to its end (without looping), or stopped by a read error.
    bool IsFinished() const { return isFinished_.load(std::memory_order_acquire); }
    // Why the file stopped giving samples while it played; empty when it did not.
    // Read only once the stream is finished.
    const std::string& Error() const { return error_; }
    const std::string& Name() const { return name_; }
    // Samples mixed as silence because the ring was dry.
    std::uint64_t DrySamples() const { return drySamples_.load(std::memory_order_relaxed); }

private:
    std::unique_ptr<PcmFile> file_;
    const bool isLoop_;
    const std::string name_;
    const std::uint32_t mask_;
    std::unique_ptr<std::int16_t[]> ring_;
    std::uint32_t nextFrame_ = 0;  // the file's next sample to read, the filling thread's own
    std::string error_;            // written before isAtEnd_
    std::atomic<std::uint64_t> written_{0}, mixed_{0};
    std::atomic<bool> isAtEnd_{false};  // nothing more will be written
    std::atomic<bool> isFinished_{false};
    std::atomic<int> volume_{kMaxVolume};
    std::atomic<std::uint64_t> drySamples_{0};
};

}  // namespace Engine
