#include "engine/audio/MusicStreams.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/MusicStream.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// The audio thread wakes the feeder when a ring is half empty; otherwise it
// looks every 50 ms, seven times in a ring of 0.37 s.
constexpr Uint32 kFeedMs = 50;

using Slots = std::array<std::shared_ptr<MusicStream>, MusicStreams::kSlots>;

struct State {
    SDL_Thread* feeder = nullptr;
    SDL_sem* wake = nullptr;
    std::atomic<bool> isWakeAsked{false};  // one post until the feeder answers it
    std::atomic<bool> isQuitting{false};
    std::mutex feedLock;  // held only to copy or change `feeding`, never while reading a file
    Slots feeding;
    // The audio thread's view: plain pointers, published and withdrawn by the main thread.
    std::array<std::atomic<MusicStream*>, MusicStreams::kSlots> mixing{};
    std::atomic<bool> isMixing{false};
    Slots owned;  // the main thread's
};

// Never destroyed: an exit that skips closing the audio system leaves the
// feeder and the audio thread running through the static destructors.
State& Streams() {
    static State* const state = new State;
    return *state;
}

// The mixer's music hook, on the audio thread: the output holds silence, the
// effects' channels are added after. Posting a semaphore takes no lock: a
// device that asks for sound faster than it plays (a recording) is still fed.
void SDLCALL Mix(void*, Uint8* stream, int length) {
    State& state = Streams();
    state.isMixing.store(true);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const auto count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    bool isLow = false;
    for (auto& slot : state.mixing)
        if (MusicStream* playing = slot.load()) isLow = playing->MixInto(out, count) || isLow;
    state.isMixing.store(false);
    if (isLow && !state.isWakeAsked.exchange(true)) SDL_SemPost(state.wake);
}

int SDLCALL Feed(void*) {
    State& state = Streams();
    while (!state.isQuitting.load()) {
        state.isWakeAsked.store(false);
        Slots batch;
        {
            std::lock_guard lock(state.feedLock);
            batch = state.feeding;
        }
        for (const auto& stream : batch)
            if (stream) stream->Refill();
        batch = {};
        SDL_SemWaitTimeout(state.wake, kFeedMs);
    }
    return 0;
}

bool IsSlot(int slot) { return slot >= 0 && slot < MusicStreams::kSlots; }
std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
}  // namespace

bool MusicStreams::Start() {
    State& state = Streams();
    if (state.feeder) return true;
    state.wake = SDL_CreateSemaphore(0);
    if (!state.wake) return false;
    state.isQuitting = false;
    state.feeder = SDL_CreateThread(Feed, "music feeder", nullptr);
    if (!state.feeder) {
        SDL_DestroySemaphore(std::exchange(state.wake, nullptr));
        return false;
    }
    MixerLibrary::Get().HookMusic(Mix, nullptr);
    return true;
}

void MusicStreams::Stop() {
    State& state = Streams();
    if (!state.feeder) return;
    for (int slot = 0; slot < kSlots; ++slot) Halt(slot);
    MixerLibrary::Get().HookMusic(nullptr, nullptr);
    state.isQuitting = true;
    SDL_SemPost(state.wake);
    SDL_WaitThread(std::exchange(state.feeder, nullptr), nullptr);
    SDL_DestroySemaphore(std::exchange(state.wake, nullptr));
}

bool MusicStreams::IsRunning() { return Streams().feeder != nullptr; }

void MusicStreams::Play(int slot, std::shared_ptr<MusicStream> stream, int volume) {
    if (!IsSlot(slot) || !stream || !IsRunning()) return;
    Halt(slot);
    State& state = Streams();
    stream->SetVolume(volume);
    stream->Refill();  // still this thread's alone: the feeder takes it over below
    {
        std::lock_guard lock(state.feedLock);
        state.feeding[At(slot)] = stream;
    }
    state.mixing[At(slot)].store(stream.get());
    state.owned[At(slot)] = std::move(stream);
    SDL_SemPost(state.wake);
}

void MusicStreams::Halt(int slot) {
    if (!IsSlot(slot)) return;
    State& state = Streams();
    if (!state.owned[At(slot)]) return;
    state.mixing[At(slot)].store(nullptr);
    // A mix that began before the store may still read the stream: let it end.
    while (state.isMixing.load()) std::this_thread::yield();
    {
        std::lock_guard lock(state.feedLock);
        state.feeding[At(slot)].reset();
    }
    state.owned[At(slot)].reset();  // the feeder may hold it a moment longer; it goes with the feeder's copy
}

bool MusicStreams::IsPlaying(int slot) {
    if (!IsSlot(slot)) return false;
    const std::shared_ptr<MusicStream>& stream = Streams().owned[At(slot)];
    if (!stream) return false;
    if (!stream->IsFinished()) return true;
    if (!stream->Error().empty()) Log::Error("Music \"" + stream->Name() + "\" stopped: " + stream->Error());
    Halt(slot);
    return false;
}

void MusicStreams::TopUp(int slot) {
    if (IsSlot(slot) && Streams().owned[At(slot)]) Streams().owned[At(slot)]->TopUpIfLow();
}

void MusicStreams::SetVolume(int slot, int volume) {
    if (IsSlot(slot) && Streams().owned[At(slot)]) Streams().owned[At(slot)]->SetVolume(volume);
}

}  // namespace Engine
