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
// samples: each play reads its file in pieces.
class AudioClip {
public:
    // A missing or unreadable clip is a logged error, and none.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip played from its file, checked here and read only while it plays;
    // a whole one where music cannot stream (without threads: the browser)
    // or when the file is not in the mixer's format (an .ogg, another rate).
    static std::shared_ptr<AudioClip> LoadStreamed(const std::string& path);

    AudioClip(Mix_Chunk* chunk, std::string path);
    AudioClip(std::filesystem::path file, std::uint32_t frames, std::string path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    float Length() const { return length_; }  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }
    bool IsStreamed() const { return !file_.empty(); }
    // A new play of a streamed clip from its start; none, logged, when its file no longer opens.
    std::shared_ptr<MusicStream> OpenStream(bool isLoop) const;

private:
    Mix_Chunk* chunk_;
    std::filesystem::path file_;
    std::string path_;
    float length_;
};

}  // namespace Engine
