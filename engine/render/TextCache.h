#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/TextFit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// How a string is rasterised. Colour is not part of it: text is drawn white
// and tinted when drawn, so a colour or alpha tween never re-rasterises.
struct TextStyle {
    std::string fontPath;  // asset path without extension
    int pixelSize = 32;
    int outlinePixels = 0;  // > 0: the outline's shape instead of the glyphs
    int lineAlign = 0;      // lines (broken at '\n'): 0 left, 1 centre, 2 right
};

// A text fitted to its box, in the font that draws all of it.
struct FittedLayout {
    std::string fontPath;
    FittedText fitted;
    std::string text;  // the lines joined by '\n'
};

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// What a drawer keeps of a string it drew, to draw it again the next frame
// without looking it up by its text: good until the cache lets go of any
// string or the fallback fonts change.
struct KeptText {
    const void* cache = nullptr;
    const void* entry = nullptr;
    std::uint64_t generation = 0;
};

// Fonts by path and size, and the strings drawn with them, kept as textures
// of one renderer while they are being drawn.
class TextCache {
public:
    // Strings not drawn for this many frames are let go.
    static constexpr int kKeepFrames = 120;
    // Fonts (a face at a size, its glyphs) not used for this many frames are
    // closed: a score's next number should not open its font again, but each
    // open face holds about 100 KB, and a play's labels fit to a dozen sizes,
    // each with its outline, most drawn once (a level's banner). Opening one
    // again costs about 0.5 ms.
    static constexpr int kFontKeepFrames = 120;
    // A face used in one frame only (a window's labels, drawn as it opens) is
    // closed sooner, once: it is likely not asked for again, and the result
    // window's faces were all still open when the ad's card came up over it.
    static constexpr int kFontKeepFramesOnce = 15;
    // What a texture once drawn holds beside its pixels, whatever its size: a
    // software GL driver (Mesa's llvmpipe) keeps about 56 KB for each, so a
    // short number costs ten times its pixels.
    static constexpr std::size_t kTextureBytes = 56u << 10;
    // Of the strings not drawn in the last frame, the most recently drawn are
    // kept up to this many bytes (pixels and kTextureBytes each), for a label
    // that comes back soon. A score counting up draws a new string every
    // frame and never goes back to one: the result window's three counts
    // kept 1.7 MB of numbers passed.
    static constexpr std::size_t kIdleBytes = 256u << 10;
    // The textures of strings let go wait, up to this many bytes (counted as
    // above), for a new string of their size, which is drawn into one of them
    // instead of a new texture: a count's next number is mostly as wide as the
    // last, and needs no texture object, nor the driver's memory for one, of
    // its own. One not taken within kPoolFrames is destroyed.
    static constexpr std::size_t kPoolBytes = 256u << 10;
    static constexpr int kPoolFrames = 30;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Fonts tried in order for a string that the font asked for cannot draw
    // whole (a Japanese face behind a Latin one); the string is then drawn in
    // the first that has every glyph of it.
    static void SetFallbackFonts(std::vector<std::string> fontPaths);
    static const std::vector<std::string>& FallbackFonts();

    // None for an empty string or a font that cannot be loaded (logged once).
    std::optional<TextImage> Get(const std::string& text, const TextStyle& style);
    // As above, filling in what the drawer keeps to ask for it Again.
    std::optional<TextImage> Get(const std::string& text, const TextStyle& style, KeptText& keep);
    // The string `keep` was filled in for, drawn this frame too; none once
    // what was kept is no longer good (then Get it again).
    std::optional<TextImage> Again(const KeptText& kept);
    // The request shrunk (and wrapped, when it may) to its box, in the font that draws it.
    std::optional<FittedLayout> Fit(const FitRequest& request, const std::string& fontPath);
    // The font has a glyph for every character of the text.
    bool CanDraw(const std::string& fontPath, const std::string& text);
    // The font that draws every glyph of the text: the one asked for, else a fallback.
    std::string FontFor(const std::string& text, const std::string& fontPath);
    void EndFrame();
    std::size_t CachedStrings() const { return strings_.size(); }
    std::size_t CachedBytes() const { return cachedBytes_; }
    std::size_t OpenFonts() const { return fonts_.size() + measuring_.size(); }
    std::size_t PooledBytes() const { return pooledBytes_; }

private:
    TTF_Font* OpenFace(const std::string& path, int pixelSize);
    TTF_Font* Font(const std::string& path, int pixelSize, int outlinePixels);
    TTF_Font* MeasuringFont(const std::string& path, int pixelSize);
    std::optional<TextImage> Rasterise(const std::string& text, const TextStyle& style);
    std::optional<FontMetrics> MetricsAt(const std::string& fontPath, int pixelSize);
    SDL_Texture* TextureFor(SDL_Surface* surface);
    SDL_Texture* FromPool(SDL_Surface* surface);
    void GiveToPool(const TextImage& image);
    void DestroyPooled(std::size_t at);

    using FontKey = std::tuple<std::string, int, int>;
    using StringKey = std::tuple<std::string, int, int, int, std::string>;
    struct Entry {
        TextImage image;
        std::int64_t lastUsed = 0;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::int64_t lastUsed = 0;
        int pixelSize = 0;  // of a measuring face, the size it is set to
        bool isUsedAgain = false;  // in a frame after the one it was opened in
        void MarkUsed(std::int64_t frame) {
            isUsedAgain = isUsedAgain || frame != lastUsed;
            lastUsed = frame;
        }
    };
    Entry& Find(const std::string& text, const TextStyle& style);
    void CloseFontsNotUsed(std::map<FontKey, OpenFont>& fonts);
    void Forget(std::map<StringKey, Entry>::iterator entry);
    void LetGoOfIdleStrings(std::int64_t drawnFrame);

    SDL_Renderer* renderer_;
    std::map<FontKey, OpenFont> fonts_;
    // One face per font for measuring and glyph questions, set to each size
    // asked: fitting a label tries many sizes, and a face per size keeps its
    // glyphs too.
    std::map<FontKey, OpenFont> measuring_;
    std::set<std::string> missingFonts_;
    // Faces closed after one frame's use: asked for again (a score's next
    // number a few seconds on), they are kept as long as any used again.
    std::set<FontKey> closedSoon_;
    std::map<StringKey, Entry> strings_;
    using FitKey = std::tuple<std::string, std::string, int, int, int, bool, float>;
    struct FitEntry {
        std::optional<FittedLayout> layout;
        std::int64_t lastUsed = 0;
    };
    std::map<FitKey, FitEntry> fits_;
    struct Pooled {
        TextImage image;
        std::int64_t since = 0;
    };
    std::vector<Pooled> pool_;  // oldest first
    std::int64_t frame_ = 0;
    std::size_t cachedBytes_ = 0;
    std::size_t pooledBytes_ = 0;
};

}  // namespace Engine
