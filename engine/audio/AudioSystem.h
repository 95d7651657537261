#pragma once
#include <cstdint>
#include <string>

struct Mix_Chunk;

namespace Engine {

class AudioClip;

// The app's one sound device, on SDL_mixer, and the mixing channels that
// audio sources share. With no sound device (or headless) it plays on SDL's
// dummy driver, which mixes in real time without output, so every call keeps
// working and a sound still lasts as long as its clip. A headless run asked
// for SDL's disk driver (SDL_AUDIODRIVER=disk) records to SDL_DISKAUDIOFILE
// instead: raw 16-bit mono at 22050 Hz.
class AudioSystem {
public:
    static constexpr int kChannelCount = 32;
    static constexpr int kLowestPriority = 256;  // priorities run from 0 (most important) to 256

    // The mixer runs in the game's sounds' own format (every one is mono at
    // 22050 Hz and nothing pans), so a clip holds its file's samples as they
    // are: a quarter of what 44100 Hz stereo takes, and nothing to resample.
    static constexpr int kFrequency = 22050;
    static constexpr int kOutputChannels = 1;

    // Opens the device once per app; false only when not even the dummy driver opens.
    static bool Open(bool headless);
    // Starts opening the sound device on a thread of its own, so that the
    // window and the first scene need not wait for a sound server to be tried
    // and every card probed; every other call here, and loading a clip, waits
    // for it to end and completes it (the warning, the dummy driver). Call it
    // with no other SDL subsystem starting or stopping, and with the hints set,
    // until then. Without threads (the browser) it opens at once.
    static void BeginOpen(bool headless);
    static void Close();
    static bool IsOpen();
    static bool IsDummy();
    static std::string DriverName();

    // Used by audio sources. A voice is a channel playing for one owner; the
    // calls on a voice do nothing once its channel went to someone else.
    using Owner = std::uint64_t;
    static Owner NewOwner();
    // Starts `clip` on a free channel, or on the least important busy one if
    // that one matters no more than `priority`; -1 when nothing could play.
    // A streamed clip plays in one of the music streams' slots instead, which
    // are numbered after the mixer's channels.
    static int Play(const AudioClip& clip, bool isLoop, float volume, int priority, Owner owner);
    static bool IsPlaying(int channel, Owner owner);
    // Whether a mixer channel is playing these samples, for whoever.
    static bool IsPlaying(const Mix_Chunk& samples);
    static void SetVolume(int channel, Owner owner, float volume);
    static void Stop(int channel, Owner owner);
    // A streamed voice's ring topped up from the main thread when it runs low.
    static void TopUp(int channel, Owner owner);
};

}  // namespace Engine
