/*
 * Fills one shared table of SDL_mixer entry points, once per run, and hands it out. Load does the
 * binding on its first call and keeps the outcome; Get returns the table without checking it. In
 * the browser the table takes the linked functions, elsewhere those looked up in the shared
 * library.
 */
#include "engine/audio/MixerLibrary.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace Engine {
namespace {
MixerLibrary& Library() {
    static MixerLibrary library;
    return library;
}

#if defined(__EMSCRIPTEN__)
bool Bind(MixerLibrary& mixer, std::string&) {
    // Filled by position, so this order must match the order of the header's fields.
    mixer = {&Mix_Init,        &Mix_Quit,       &Mix_OpenAudioDevice,  &Mix_CloseAudio,
             &Mix_QuerySpec,   &Mix_AllocateChannels, &Mix_LoadWAV_RW, &Mix_FreeChunk,
             &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_Volume,     &Mix_Playing,
             &Mix_HookMusic};
    return true;
}
#else
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Find(void* library, const char* name, Function& into, std::string& error) {
    // The pointer type comes from the field passed in; nothing checks it against the library's
    // real signature.
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into) error = std::string(kLibraryName) + " has no " + name;
    return into != nullptr;
}

bool Bind(MixerLibrary& mixer, std::string& error) {
    // Kept open for the run: the chunks and the device are its own.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror clears its message when read, so it is called once and kept.
        const char* reason = dlerror();
        error = reason ? reason : std::string(kLibraryName) + " cannot be opened";
        return false;
    }
    // Collected aside and copied only when complete, so a failed bind leaves the shared table all
    // null. The && chain ends at the first missing name, which is the one the error reports.
    MixerLibrary found;
    const bool isComplete = Find(library, "Mix_Init", found.Init, error) && Find(library, "Mix_Quit", found.Quit, error) &&
                            Find(library, "Mix_OpenAudioDevice", found.OpenAudioDevice, error) &&
                            Find(library, "Mix_CloseAudio", found.CloseAudio, error) &&
                            Find(library, "Mix_QuerySpec", found.QuerySpec, error) &&
                            Find(library, "Mix_AllocateChannels", found.AllocateChannels, error) &&
                            Find(library, "Mix_LoadWAV_RW", found.LoadWavRw, error) &&
                            Find(library, "Mix_FreeChunk", found.FreeChunk, error) &&
                            Find(library, "Mix_PlayChannelTimed", found.PlayChannelTimed, error) &&
                            Find(library, "Mix_HaltChannel", found.HaltChannel, error) &&
                            Find(library, "Mix_Volume", found.Volume, error) &&
                            Find(library, "Mix_Playing", found.Playing, error) &&
                            Find(library, "Mix_HookMusic", found.HookMusic, error);
    if (isComplete) mixer = found;
    return isComplete;
}
#endif
}  // namespace

bool MixerLibrary::Load(std::string& error) {
    static std::string failure;
    // The static's initialiser runs Bind once, even if two threads arrive together; a failure is
    // not retried, and each later call gets the same reason.
    static const bool isLoaded = Bind(Library(), failure);
    if (!isLoaded) error = failure;
    return isLoaded;
}

const MixerLibrary& MixerLibrary::Get() { return Library(); }

}  // namespace Engine
