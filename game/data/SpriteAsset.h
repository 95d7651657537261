#pragma once
#include <memory>
#include <string>
#include <utility>

namespace Engine { struct Sprite; }

namespace Data {

// A sprite field of the data tables: the asset path it names ("Prize/2001_0"),
// loaded on request through the asset cache.
class SpriteAsset {
public:
    SpriteAsset() = default;
    explicit SpriteAsset(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    // The sprite, or none (the asset loader logs why).
    std::shared_ptr<Engine::Sprite> Load() const;

private:
    std::string path_;
};

}  // namespace Data
