#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// Seconds of sound in a chunk of the device's format.
float LengthOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(frequency);
}

// The mixer converts a sound in a buffer sized for its widest step (16 times
// a mono 22 kHz file) and keeps all of it; keep only the converted sound.
void FitBufferToSound(Mix_Chunk& chunk) {
    if (!chunk.allocated || chunk.alen == 0) return;
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(fitted);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Assets::Cached<AudioClip>(path, [&]() -> std::shared_ptr<AudioClip> {
        if (!AudioSystem::IsOpen()) {
            Log::Error("Audio clip \"" + path + "\" cannot be loaded: the audio system is not open");
            return nullptr;
        }
        const auto file = Assets::Resolve(path, {".wav", ".ogg"});
        if (file.empty()) {
            Log::Error("Asset \"" + path + "\" not found: no " + path + ".wav or .ogg under " + Assets::Root().string());
            return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::Error("Asset \"" + path + "\" cannot be read: " + Mix_GetError());
            return nullptr;
        }
        FitBufferToSound(*chunk);
        return std::make_shared<AudioClip>(chunk, path);
    });
}

AudioClip::AudioClip(Mix_Chunk* chunk, std::string path)
    : chunk_(chunk), path_(std::move(path)), length_(chunk ? LengthOf(*chunk) : 0) {}

// Freeing a chunk also silences the channels still playing it.
AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace Engine
