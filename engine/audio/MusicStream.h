#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/PcmFile.h"

namespace Engine {

// One playing piece of music, read from its file in pieces into a small ring
// of samples. The feeder tops the ring up (Refill), the main thread too when
// it finds it half empty (TopUpIfLow), one at a time; the audio thread alone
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
    // Refills only a ring half empty or less, and only if no other thread is
    // filling it: the frames keep up with a mixer that runs ahead of the
    // clock (a recording) when the feeder is slow to be scheduled.
    void TopUpIfLow();
    // Adds `count` samples at the stream's volume to `out`, clipped as the
    // mixer clips its channels; nothing where the ring is dry. True when the
    // ring is left half empty or less and more is to come: time to top it up.
    bool MixInto(std::int16_t* out, std::size_t count);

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
    void Fill();  // under fillLock_

    std::unique_ptr<PcmFile> file_;
    const bool isLoop_;
    const std::string name_;
    const std::uint32_t mask_;
    std::unique_ptr<std::int16_t[]> ring_;
    std::mutex fillLock_;          // between the two filling threads; never the audio thread's
    std::uint32_t nextFrame_ = 0;  // the file's next sample to read, under fillLock_
    std::string error_;            // written before isAtEnd_
    std::atomic<std::uint64_t> written_{0}, mixed_{0};
    std::atomic<bool> isAtEnd_{false};  // nothing more will be written
    std::atomic<bool> isFinished_{false};
    std::atomic<int> volume_{kMaxVolume};
    std::atomic<std::uint64_t> drySamples_{0};
};

}  // namespace Engine
