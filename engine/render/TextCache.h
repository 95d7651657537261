#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// How a string is rasterised. Colour is not part of it: text is drawn white
// and tinted when drawn, so a colour or alpha tween never re-rasterises.
struct TextStyle {
    std::string fontPath;  // asset path without extension
    int pixelSize = 32;
    int outlinePixels = 0;  // > 0: the outline's shape instead of the glyphs
    int wrapPixels = 0;     // 0: lines break only at '\n'
    int lineAlign = 0;      // wrapped lines: 0 left, 1 centre, 2 right
};

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// Fonts by path and size, and the strings drawn with them, kept as textures
// of one renderer while they are being drawn.
class TextCache {
public:
    // Strings not drawn for this many frames are let go.
    static constexpr int kKeepFrames = 120;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // None for an empty string or a font that cannot be loaded (logged once).
    std::optional<TextImage> Get(const std::string& text, const TextStyle& style);
    void EndFrame();
    std::size_t CachedStrings() const { return strings_.size(); }

private:
    TTF_Font* Font(const std::string& path, int pixelSize, int outlinePixels);
    std::optional<TextImage> Rasterise(const std::string& text, const TextStyle& style);

    using FontKey = std::tuple<std::string, int, int>;
    using StringKey = std::tuple<std::string, int, int, int, int, std::string>;
    struct Entry {
        TextImage image;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::set<std::string> missingFonts_;
    std::map<StringKey, Entry> strings_;
    std::int64_t frame_ = 0;
};

}  // namespace Engine
