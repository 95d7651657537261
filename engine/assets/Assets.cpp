#include "engine/assets/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
std::filesystem::path gRoot;

// Paths come from data files: never let one climb out of the asset root.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) { gRoot = std::move(root); }
const std::filesystem::path& Assets::Root() { return gRoot; }

std::filesystem::path Assets::FindRoot(const std::filesystem::path& executable) {
    std::error_code ec;
    const auto dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    const std::filesystem::path candidates[] = {dir / "assets", dir / ".." / "share" / "ringtoss" / "assets",
                                                dir / ".." / "assets"};
    for (const auto& candidate : candidates)
        if (std::filesystem::is_directory(candidate / "Data", ec)) return std::filesystem::weakly_canonical(candidate, ec);
    return {};
}

std::filesystem::path Assets::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafeRelativePath(path)) return {};
    std::error_code ec;
    for (const auto& extension : extensions) {
        auto file = gRoot / (path + extension);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<const nlohmann::json> Assets::LoadJson(const std::string& path) {
    return Cached<const nlohmann::json>(path, [&]() -> std::shared_ptr<const nlohmann::json> {
        const auto file = Resolve(path, {".json"});
        if (file.empty()) {
            Log::Error("Asset \"" + path + "\" not found: no " + path + ".json under " + gRoot.string());
            return nullptr;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded()) {
            Log::Error("Asset \"" + path + "\" is malformed: " + file.string() + " is not valid JSON");
            return nullptr;
        }
        return std::make_shared<const nlohmann::json>(std::move(parsed));
    });
}

std::shared_ptr<Texture> Assets::LoadTexture(const std::string& path) {
    return Cached<Texture>(path, [&]() -> std::shared_ptr<Texture> {
        const auto file = Resolve(path, {".png"});
        if (file.empty()) {
            Log::Error("Asset \"" + path + "\" not found: no " + path + ".png under " + gRoot.string());
            return nullptr;
        }
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) {
            Log::Error("Asset \"" + path + "\" cannot be read: " + IMG_GetError());
            return nullptr;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) {
            Log::Error("Asset \"" + path + "\" cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        return std::make_shared<Texture>(rgba, path);
    });
}

std::shared_ptr<Sprite> Assets::LoadSprite(const std::string& path) {
    return Cached<Sprite>(path, [&]() -> std::shared_ptr<Sprite> {
        auto texture = LoadTexture(path);
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        sprite->region = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        sprite->path = path;
        if (!Resolve(path + ".sprite", {".json"}).empty()) {
            auto meta = LoadJson(path + ".sprite");
            if (meta && meta->is_object()) {
                const auto& pivot = meta->value("pivot", nlohmann::json::array({0.5, 0.5}));
                if (pivot.is_array() && pivot.size() == 2 && pivot[0].is_number() && pivot[1].is_number())
                    sprite->pivot = {pivot[0].get<float>(), pivot[1].get<float>()};
                const auto& ppu = meta->value("pixelsPerUnit", nlohmann::json(100.0));
                if (ppu.is_number() && ppu.get<float>() > 0) sprite->pixelsPerUnit = ppu.get<float>();
            }
        }
        return sprite;
    });
}

std::map<Assets::Key, std::shared_ptr<void>>& Assets::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

void Assets::ReleaseUnused() {
    // Sprites hold their textures: release in passes until nothing more goes.
    for (bool released = true; released;) {
        released = false;
        for (auto it = Cache().begin(); it != Cache().end();) {
            if (it->second.use_count() == 1) {
                it = Cache().erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
}

void Assets::ReleaseAll() { Cache().clear(); }
std::size_t Assets::CachedCount() { return Cache().size(); }

Texture::Texture(SDL_Surface* surface, std::string path)
    : surface_(surface), width_(surface ? surface->w : 0), height_(surface ? surface->h : 0), path_(std::move(path)) {}

namespace {
std::vector<Texture*>& LiveTextures() {
    static std::vector<Texture*> live;
    return live;
}
}  // namespace

Texture::~Texture() {
    if (gpu_) {
        SDL_DestroyTexture(gpu_);
        std::erase(LiveTextures(), this);
    }
    SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::ForRenderer(SDL_Renderer* renderer) {
    if (gpu_ && owner_ == renderer) return gpu_;
    if (gpu_) {
        SDL_DestroyTexture(gpu_);
        std::erase(LiveTextures(), this);
    }
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
    owner_ = renderer;
    if (gpu_) {
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        LiveTextures().push_back(this);
    } else {
        Log::Error("Texture \"" + path_ + "\" cannot be uploaded: " + SDL_GetError());
    }
    return gpu_;
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    auto& live = LiveTextures();
    for (auto it = live.begin(); it != live.end();) {
        Texture* texture = *it;
        if (texture->owner_ == renderer) {
            SDL_DestroyTexture(texture->gpu_);
            texture->gpu_ = nullptr;
            texture->owner_ = nullptr;
            it = live.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
