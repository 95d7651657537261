#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

class MusicStream;

// A sound decoded into the device's format, loaded by asset path
// ("Audio/Se/ring_throw" is assets/Audio/Se/ring_throw.wav or .ogg) and cached.
// Loading needs the audio system open. A streamed clip (music) holds no
// samples: each play reads its file in pieces. A whole clip lets its samples
// go when it has been neither played nor playing for kKeepMilliseconds (most
// effects sound at one moment of a scene: its end, a level, a bonus) and reads
// them again when next played.
class AudioClip {
public:
    static constexpr std::uint64_t kKeepMilliseconds = 10000;

    // A missing or unreadable clip is a logged error, and none.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip played from its file, checked here and read only while it plays;
    // a whole one where music cannot stream (without threads: the browser)
    // or when the file is not in the mixer's format (an .ogg, another rate).
    static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);

    // A whole clip; `source` is the file its samples are read again from once let go.
    AudioClip(Mix_Chunk* chunk, std::string path, std::filesystem::path source);
    AudioClip(std::filesystem::path file, std::uint32_t frames, std::string path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    float Length() const { return length_; }  // seconds
    // The samples, read again if they were let go; none, logged once, when the file no longer reads.
    Mix_Chunk* Chunk() const;
    bool HoldsSamples() const { return chunk_ != nullptr; }
    bool IsStreamed() const { return !file_.empty(); }
    // A new play of a streamed clip from its start; none, logged, when its file no longer opens.
    std::shared_ptr<MusicStream> OpenStream(bool isLoop) const;

    // Lets go of the samples of every whole clip unused since `now` - kKeepMilliseconds
    // (SDL's ticks); called every frame.
    static void LetGoUnused(std::uint64_t now);

private:
    void LetGo() const;

    mutable Mix_Chunk* chunk_;
    std::filesystem::path source_;
    mutable std::uint64_t lastUsed_;
    mutable bool isUnreadable_ = false;
    std::filesystem::path file_;
    std::string path_;
    float length_;
};

}  // namespace Engine
