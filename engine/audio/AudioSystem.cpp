#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <optional>

#include "engine/audio/AlsaErrors.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/MusicStreams.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr int kChunkSize = 512;  // 23 ms of sound at 22050 Hz
constexpr const char* kDummyDriver = "dummy";
constexpr const char* kDiskDriver = "disk";

struct Voice {
    AudioSystem::Owner owner = 0;
    int priority = AudioSystem::kLowestPriority;
    const Mix_Chunk* samples = nullptr;  // a mixer channel's, as it was started
};

// A device being opened on its own thread; its outcome is taken on the main thread.
struct Opening {
    bool usesDriver = false;
    bool isDeviceOpen = false;
    std::string error;
    SDL_Thread* thread = nullptr;  // SDL's, so that SDL frees what it keeps for the thread when it ends
};

struct State {
    bool isOpen = false;
    std::optional<Opening> opening;
    AudioSystem::Owner lastOwner = 0;
    // The mixer's channels, then the music streams' slots.
    std::array<Voice, AudioSystem::kChannelCount + MusicStreams::kSlots> voices{};
};

State& Audio() {
    static State state;
    return state;
}

const MixerLibrary& Mixer() { return MixerLibrary::Get(); }

// Opens SDL audio and the mixer on `driver` (none: SDL's choice); the reason on failure.
bool OpenOn(const char* driver, std::string& error) {
    if (!MixerLibrary::Load(error)) return false;
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool isInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!isInitialised) {
        error = SDL_GetError();
        return false;
    }
    // The mixer keeps its format whatever the hardware plays: SDL converts
    // the mixed sound on its audio thread, and the clips stay as they were read.
    if (Mixer().OpenAudioDevice(AudioSystem::kFrequency, MIX_DEFAULT_FORMAT, AudioSystem::kOutputChannels, kChunkSize,
                                nullptr, 0) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer().AllocateChannels(AudioSystem::kChannelCount);
    return true;
}

// SDL's disk driver writes what would be heard to SDL_DISKAUDIOFILE: a
// recording, not a device, so a headless run may use it too.
bool IsDiskDriverAsked() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return driver && SDL_strcasecmp(driver, kDiskDriver) == 0;
}

bool IsValidChannel(int channel) {
    return channel >= 0 && channel < AudioSystem::kChannelCount + MusicStreams::kSlots;
}

// A streamed clip plays in a stream's slot, numbered after the mixer's channels.
std::optional<int> StreamSlot(int channel) {
    if (channel < AudioSystem::kChannelCount) return std::nullopt;
    return channel - AudioSystem::kChannelCount;
}

bool IsBusy(int channel) {
    const auto slot = StreamSlot(channel);
    return slot ? MusicStreams::IsPlaying(*slot) : Mixer().Playing(channel) != 0;
}

void Halt(int channel) {
    if (const auto slot = StreamSlot(channel))
        MusicStreams::Halt(*slot);
    else
        Mixer().HaltChannel(channel);
}

bool IsOwnedBy(int channel, AudioSystem::Owner owner) {
    return AudioSystem::IsOpen() && IsValidChannel(channel) && Audio().voices[static_cast<std::size_t>(channel)].owner == owner;
}

int MixVolume(float volume) {
    const float clamped = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// The channels (or slots) from `first` to before `end`.
struct ChannelRange {
    int first, end;
};

ChannelRange ChannelsFor(const AudioClip& clip) {
    if (clip.IsStreamed()) return {AudioSystem::kChannelCount, AudioSystem::kChannelCount + MusicStreams::kSlots};
    return {0, AudioSystem::kChannelCount};
}

int FreeChannel(ChannelRange range) {
    for (int channel = range.first; channel < range.end; ++channel)
        if (!IsBusy(channel)) return channel;
    return -1;
}

// The busy channel that matters least, if it matters no more than `priority`.
int ChannelToSteal(ChannelRange range, int priority) {
    int chosen = -1;
    for (int channel = range.first; channel < range.end; ++channel) {
        const int held = Audio().voices[static_cast<std::size_t>(channel)].priority;
        if (held >= priority && (chosen < 0 || held > Audio().voices[static_cast<std::size_t>(chosen)].priority))
            chosen = channel;
    }
    return chosen;
}
// Joins an open begun in the background and completes it: the warning, the
// dummy driver when the device did not open, the codecs.
void AwaitOpen() {
    std::optional<Opening>& opening = Audio().opening;
    if (!opening) return;
    if (opening->thread) SDL_WaitThread(opening->thread, nullptr);
    std::string error = opening->error;
    const bool usesDriver = opening->usesDriver, isDeviceOpen = opening->isDeviceOpen;
    opening.reset();
    if (!isDeviceOpen) {
        if (usesDriver) Log::Warning("No sound device (" + error + "): the game plays on without sound");
        if (!OpenOn(kDummyDriver, error)) {
            Log::Error("Audio cannot be opened, not even on the dummy driver: " + error);
            return;
        }
    }
    Mixer().Init(MIX_INIT_OGG);  // without it only .wav clips load; their loading reports that
    if (!MusicStreams::Start()) Log::Info("Music is held whole: no thread to stream it from its files");
    Audio().isOpen = true;
}
}  // namespace

void AudioSystem::BeginOpen(bool headless) {
    if (Audio().isOpen || Audio().opening) return;
    Opening& opening = Audio().opening.emplace();
    opening.usesDriver = !headless || IsDiskDriverAsked();
    if (!opening.usesDriver) return;  // the dummy driver opens at once when awaited
    AlsaErrors::RouteToLog();
    const auto open = [](void* data) {
        auto& begun = *static_cast<Opening*>(data);
        begun.isDeviceOpen = OpenOn(nullptr, begun.error);
        return 0;
    };
    opening.thread = SDL_CreateThread(open, "sound device", &opening);
    if (!opening.thread) opening.isDeviceOpen = OpenOn(nullptr, opening.error);  // no threads (the browser): at once
}

bool AudioSystem::Open(bool headless) {
    BeginOpen(headless);
    AwaitOpen();
    return Audio().isOpen;
}

void AudioSystem::Close() {
    AwaitOpen();
    if (!Audio().isOpen) return;
    MusicStreams::Stop();
    Mixer().HaltChannel(-1);
    Mixer().CloseAudio();
    Mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Audio().isOpen = false;
    Audio().voices = {};
}

bool AudioSystem::IsOpen() {
    AwaitOpen();
    return Audio().isOpen;
}

std::string AudioSystem::DriverName() {
    const char* name = IsOpen() ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

bool AudioSystem::IsDummy() { return DriverName() == kDummyDriver; }

AudioSystem::Owner AudioSystem::NewOwner() { return ++Audio().lastOwner; }

int AudioSystem::Play(const AudioClip& clip, bool isLoop, float volume, int priority, Owner owner) {
    if (!IsOpen()) return -1;
    // Read first (a clip let go reads its file again): one that cannot be read takes no channel.
    Mix_Chunk* samples = clip.IsStreamed() ? nullptr : clip.Chunk();
    if (!clip.IsStreamed() && !samples) return -1;
    const ChannelRange range = ChannelsFor(clip);
    int channel = FreeChannel(range);
    if (channel < 0) channel = ChannelToSteal(range, priority);
    if (channel < 0) return -1;
    Halt(channel);
    if (const auto slot = StreamSlot(channel)) {
        auto stream = clip.OpenStream(isLoop);
        if (!stream) return -1;
        MusicStreams::Play(*slot, std::move(stream), MixVolume(volume));
    } else {
        Mixer().Volume(channel, MixVolume(volume));
        if (Mixer().PlayChannelTimed(channel, samples, isLoop ? -1 : 0, -1) < 0) {
            Log::Error("Audio clip \"" + clip.Path() + "\" cannot be played: " + SDL_GetError());
            return -1;
        }
    }
    Audio().voices[static_cast<std::size_t>(channel)] = {owner, priority, samples};
    return channel;
}

bool AudioSystem::IsPlaying(int channel, Owner owner) { return IsOwnedBy(channel, owner) && IsBusy(channel); }

bool AudioSystem::IsPlaying(const Mix_Chunk& samples) {
    if (!Audio().isOpen) return false;
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (Audio().voices[static_cast<std::size_t>(channel)].samples == &samples && IsBusy(channel)) return true;
    return false;
}

void AudioSystem::SetVolume(int channel, Owner owner, float volume) {
    if (!IsOwnedBy(channel, owner)) return;
    if (const auto slot = StreamSlot(channel))
        MusicStreams::SetVolume(*slot, MixVolume(volume));
    else
        Mixer().Volume(channel, MixVolume(volume));
}

void AudioSystem::Stop(int channel, Owner owner) {
    if (IsOwnedBy(channel, owner)) Halt(channel);
}

void AudioSystem::TopUp(int channel, Owner owner) {
    if (!IsOwnedBy(channel, owner)) return;
    if (const auto slot = StreamSlot(channel)) MusicStreams::TopUp(*slot);
}

}  // namespace Engine
