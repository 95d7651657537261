#pragma once
#include <SDL_mixer.h>

#include <string>

namespace Engine {

// The entry points of SDL_mixer the engine calls. On the desktop the library
// is opened with the sound device, on the thread that opens it, rather than
// linked: it and the dozen codec libraries it brings (fluidsynth and its
// own) stay off the way to the first frame. The browser links it.
struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWavRw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_HookMusic) HookMusic = nullptr;

    // Opens the library once (later calls answer from the first); false with
    // the reason when it or one of its entry points cannot be found.
    static bool Load(std::string& error);
    // Its entry points: only after Load answered true.
    static const MixerLibrary& Get();
};

}  // namespace Engine
