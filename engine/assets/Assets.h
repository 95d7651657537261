#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

struct Sprite;
class Texture;

// Assets are loaded by a path relative to the asset root without its
// extension ("Data/SkinMaster", "Background/1001"), cached by path, and
// released at a scene change once nothing holds them any more. A missing or
// malformed asset is a logged error naming the path and the reason, and none
// is returned.
class Assets {
public:
    // The longest side of a picture the game reads (its largest art is 1440 x 2400).
    static constexpr std::uint32_t MaxPictureSide = 4096;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // Finds the asset root: beside the executable, in the install prefix, or none.
    static std::filesystem::path FindRoot(const std::filesystem::path& executable);

    // Where the build put the pictures at half and a quarter of their size
    // ("<path>.1.png", "<path>.2.png"), beside the executable or installed;
    // none: pictures are halved when uploaded.
    static constexpr const char* kDetailFolder = "assets-detail";
    static void SetDetailRoot(std::filesystem::path root);
    static const std::filesystem::path& DetailRoot();
    static std::filesystem::path FindDetailRoot(const std::filesystem::path& executable);
    // The build's file of a picture after `halvings` halvings; empty when there is none.
    static std::filesystem::path DetailFile(const std::string& path, int halvings);

    // The file behind a path, trying the given extensions in order; empty when missing.
    static std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions);

    static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    // A sprite covering its whole texture, pivot at the centre, 100 pixels per unit,
    // unless a "<path>.sprite.json" beside the image says otherwise.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);

    // Generic cache for loaders of other modules (audio clips, fonts).
    template <class T>
    static std::shared_ptr<T> Cached(const std::string& key, const std::function<std::shared_ptr<T>()>& load) {
        auto& slot = Cache()[{std::type_index(typeid(T)), key}];
        if (slot) return std::static_pointer_cast<T>(slot);
        auto loaded = load();
        if (loaded) slot = std::const_pointer_cast<std::remove_const_t<T>>(loaded);
        return loaded;
    }

    // Drops every cached asset that nothing else holds.
    static void ReleaseUnused();
    static void ReleaseAll();
    static std::size_t CachedCount();

private:
    static std::shared_ptr<Texture> LoadArrivingTexture(const std::string& path);
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
};

}  // namespace Engine
