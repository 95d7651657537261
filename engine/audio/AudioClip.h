#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

// A sound decoded into the device's format, loaded by asset path
// ("Audio/Se/ring_throw" is assets/Audio/Se/ring_throw.wav or .ogg) and cached.
// Loading needs the audio system open.
class AudioClip {
public:
    // A missing or unreadable clip is a logged error, and none.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(Mix_Chunk* chunk, std::string path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    float Length() const { return length_; }  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    std::string path_;
    float length_;
};

}  // namespace Engine
