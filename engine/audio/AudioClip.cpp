#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/MusicStreams.h"
#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"

namespace Engine {
namespace {
// Seconds of sound in a chunk of the device's format.
float LengthOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    const auto querySpec = MixerLibrary::Get().QuerySpec;
    if (!querySpec || !querySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(frequency);
}

Mix_Chunk* LoadChunk(const std::filesystem::path& file) {
    ReadAhead::Note(file);
    return MixerLibrary::Get().LoadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1);
}

// The mixer converts a sound of another format in a buffer sized for its
// widest step (16 times a mono 22 kHz file made 44.1 kHz stereo) and keeps
// all of it; keep only the converted sound.
void FitBufferToSound(Mix_Chunk& chunk) {
    if (!chunk.allocated || chunk.alen == 0) return;
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(fitted);
}

Mix_Chunk* ReadSamples(const std::filesystem::path& file) {
    Mix_Chunk* chunk = LoadChunk(file);
    if (chunk) FitBufferToSound(*chunk);
    return chunk;
}

// The whole clips alive, to let their samples go; never destroyed, as clips
// may outlive other statics.
std::vector<const AudioClip*>& WholeClips() {
    static auto* clips = new std::vector<const AudioClip*>;
    return *clips;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return Assets::Cached<AudioClip>(path, [&]() -> std::shared_ptr<AudioClip> {
        if (!AudioSystem::IsOpen()) {
            Log::Error("Audio clip \"" + path + "\" cannot be loaded: the audio system is not open");
            return nullptr;
        }
        const auto source = Assets::Resolve(path, {".wav", ".ogg"});
        if (source.empty()) {
            Log::Error("Asset \"" + path + "\" not found: no " + path + ".wav or .ogg under " + Assets::Root().string());
            return nullptr;
        }
        Mix_Chunk* chunk = ReadSamples(source);
        if (!chunk) {
            Log::Error("Asset \"" + path + "\" cannot be read: " + SDL_GetError());
            return nullptr;
        }
        return std::make_shared<AudioClip>(chunk, path, source);
    });
}

std::shared_ptr<AudioClip> AudioClip::LoadStreamed(const std::string& path) {
    return Assets::Cached<AudioClip>("streamed " + path, [&]() -> std::shared_ptr<AudioClip> {
        if (!AudioSystem::IsOpen() || !MusicStreams::IsRunning()) return Load(path);
        const auto source = Assets::Resolve(path, {".wav", ".ogg"});
        if (source.empty()) return Load(path);  // which says what is missing
        PcmFile::Verdict verdict;
        std::string error;
        const auto file = PcmFile::Open(source, verdict, error);
        if (verdict == PcmFile::Verdict::OtherFormat) return Load(path);
        if (!file) {
            Log::Error("Asset \"" + path + "\" cannot be played: " + source.string() + " " + error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(source, file->Frames(), path);
    });
}

AudioClip::AudioClip(Mix_Chunk* chunk, std::string path, std::filesystem::path source)
    : chunk_(chunk),
      source_(std::move(source)),
      lastUsed_(SDL_GetTicks64()),
      path_(std::move(path)),
      length_(chunk ? LengthOf(*chunk) : 0) {
    WholeClips().push_back(this);
}

AudioClip::AudioClip(std::filesystem::path file, std::uint32_t frames, std::string path)
    : chunk_(nullptr),
      lastUsed_(0),
      file_(std::move(file)),
      path_(std::move(path)),
      length_(static_cast<float>(frames) / static_cast<float>(AudioSystem::kFrequency)) {}

Mix_Chunk* AudioClip::Chunk() const {
    lastUsed_ = SDL_GetTicks64();
    if (chunk_ || isUnreadable_ || IsStreamed()) return chunk_;
    chunk_ = ReadSamples(source_);
    if (!chunk_) {
        isUnreadable_ = true;  // said once: a clip played on every throw would say it every throw
        Log::Error("Audio clip \"" + path_ + "\" cannot be read again: " + source_.string() + " " + SDL_GetError());
    }
    return chunk_;
}

void AudioClip::LetGo() const {
    if (!chunk_ || AudioSystem::IsPlaying(*chunk_)) return;
    if (MixerLibrary::Get().FreeChunk) MixerLibrary::Get().FreeChunk(chunk_);
    chunk_ = nullptr;
}

void AudioClip::LetGoUnused(std::uint64_t now) {
    for (const AudioClip* clip : WholeClips())
        if (now >= clip->lastUsed_ + kKeepMilliseconds) clip->LetGo();
}

// The file is checked again: it may have changed since the clip was loaded.
std::shared_ptr<MusicStream> AudioClip::OpenStream(bool isLoop) const {
    PcmFile::Verdict verdict;
    std::string error;
    auto file = PcmFile::Open(file_, verdict, error);
    if (!file) {
        Log::Error("Audio clip \"" + path_ + "\" cannot be played: " + file_.string() + " " + error);
        return nullptr;
    }
    return std::make_shared<MusicStream>(std::move(file), isLoop, path_);
}

// Freeing a chunk also silences the channels still playing it.
AudioClip::~AudioClip() {
    if (chunk_ && MixerLibrary::Get().FreeChunk) MixerLibrary::Get().FreeChunk(chunk_);
    if (!IsStreamed()) std::erase(WholeClips(), this);
}

}  // namespace Engine
