/*
 * Moves samples from a file to the mixer through a ring shared by threads. Fill, under fillLock_,
 * writes samples and then advances written_; MixInto takes no lock, reads them and then advances
 * mixed_. Both counters only grow, so their difference is the number of samples held, and masking
 * a counter gives its place in the ring.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>
#include <bit>

namespace Engine {

// A power-of-two size lets the mask replace a division: 5000 becomes 8192 with mask 8191.
MusicStream::MusicStream(std::unique_ptr<PcmFile> file, bool isLoop, std::string name, std::uint32_t ringSamples)
    : file_(std::move(file)),
      isLoop_(isLoop),
      name_(std::move(name)),
      mask_(std::bit_ceil(std::max(ringSamples, 2u)) - 1),
      ring_(std::make_unique<std::int16_t[]>(std::size_t{mask_} + 1)) {}

void MusicStream::TopUpIfLow() {
    const std::uint64_t held = written_.load(std::memory_order_relaxed) - mixed_.load(std::memory_order_acquire);
    if (held > (std::uint64_t{mask_} + 1) / 2) return;
    // If another thread is already filling, this gives up at once rather than wait for its file
    // read.
    std::unique_lock lock(fillLock_, std::try_to_lock);
    if (lock) Fill();
}

void MusicStream::Refill() {
    std::lock_guard lock(fillLock_);
    Fill();
}

void MusicStream::Fill() {
    // Past the end error_ is never written again, so it can be read without the lock once the
    // stream is finished.
    if (isAtEnd_.load(std::memory_order_relaxed)) return;
    std::uint64_t written = written_.load(std::memory_order_relaxed);
    const std::uint64_t capacity = std::uint64_t{mask_} + 1;
    while (written - mixed_.load(std::memory_order_acquire) < capacity) {
        if (nextFrame_ >= file_->Frames()) {
            if (!isLoop_) break;
            nextFrame_ = 0;  // the seam: the file's first sample follows its last
        }
        const auto at = static_cast<std::uint32_t>(written & mask_);
        const std::uint64_t space = capacity - (written - mixed_.load(std::memory_order_acquire));
        // One read stops at the ring's edge. With 8192 places, written 8000 and mixed 4000, 4192
        // are free but only 192 are read at 8000; the next round goes on at place 0.
        const auto count = static_cast<std::uint32_t>(std::min<std::uint64_t>(space, capacity - at));
        const long got = file_->Read(nextFrame_, ring_.get() + at, count, error_);
        if (got <= 0) break;  // a failure says why in error_
        nextFrame_ += static_cast<std::uint32_t>(got);
        written += static_cast<std::uint64_t>(got);
        // Published only after the samples are in place, so the mixer never reads unfilled ones.
        written_.store(written, std::memory_order_release);
    }
    if (!error_.empty() || (!isLoop_ && nextFrame_ >= file_->Frames())) isAtEnd_.store(true, std::memory_order_release);
}

bool MusicStream::MixInto(std::int16_t* out, std::size_t count) {
    if (isFinished_.load(std::memory_order_relaxed)) return false;
    const bool isAtEnd = isAtEnd_.load(std::memory_order_acquire);  // before written_: no sample is missed
    std::uint64_t mixed = mixed_.load(std::memory_order_relaxed);
    const std::uint64_t available = written_.load(std::memory_order_acquire) - mixed;
    const std::size_t playable = static_cast<std::size_t>(std::min<std::uint64_t>(available, count));
    const int volume = volume_.load(std::memory_order_relaxed);
    // As SDL mixes a channel: the sample scaled, truncated, added and clipped.
    for (std::size_t i = 0; i < playable; ++i, ++mixed) {
        // At volume 64, a sample of 20000 adds 10000; over 25000 that makes 35000, clipped to
        // 32767.
        const int sample = ring_[mixed & mask_] * volume / kMaxVolume + out[i];
        out[i] = static_cast<std::int16_t>(std::clamp(sample, -32768, 32767));
    }
    // Releases the places only after they were read, as Fill may then overwrite them.
    mixed_.store(mixed, std::memory_order_release);
    if (playable < count) {
        if (isAtEnd)
            isFinished_.store(true, std::memory_order_release);
        else
            drySamples_.fetch_add(count - playable, std::memory_order_relaxed);
    }
    return !isAtEnd && available - playable <= (std::uint64_t{mask_} + 1) / 2;
}

void MusicStream::SetVolume(int volume) { volume_.store(std::clamp(volume, 0, kMaxVolume), std::memory_order_relaxed); }

}  // namespace Engine
