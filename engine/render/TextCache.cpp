/*
 * Turns strings into textures through SDL_ttf and keeps them, along with open fonts and fitted
 * layouts, until they go unused for some frames. Get finds or rasterises a string; Again skips the
 * lookup for a KeptText while the shared generation is unchanged. Fit picks a font that can draw
 * the text, then measures it at the sizes TextFit asks for. EndFrame must run once a frame, since
 * it advances the counter by which everything kept here ages. A forgotten string's texture can go
 * to a pool, where a new string of the same size may take it over.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Utf8.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DrawList.h"
#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"

namespace Engine {
namespace {
constexpr int kMaxPixelSize = 1024;

// Counts every string let go of, every cache made (one may be made where
// another was) and every change of the fallback fonts (they decide the font a
// string is fitted and drawn in): what a drawer kept is good while it stays.
std::uint64_t gGeneration = 0;

std::vector<std::string>& Fallbacks() {
    static std::vector<std::string> fonts;
    return fonts;
}

std::size_t BytesOf(const TextImage& image) {
    return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// What keeping a string's texture costs.
std::size_t CostOf(const TextImage& image) { return BytesOf(image) + TextCache::kTextureBytes; }

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}
}  // namespace

void TextCache::SetFallbackFonts(std::vector<std::string> fontPaths) {
    Fallbacks() = std::move(fontPaths);
    ++gGeneration;
}
const std::vector<std::string>& TextCache::FallbackFonts() { return Fallbacks(); }

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ++gGeneration;
    if (TTF_Init() != 0) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : strings_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    for (const Pooled& pooled : pool_) SDL_DestroyTexture(pooled.image.texture);
    for (auto* fonts : {&fonts_, &measuring_})
        for (auto& [key, open] : *fonts) TTF_CloseFont(open.font);
    // Comes after every font is closed, since fonts cannot outlive SDL_ttf.
    TTF_Quit();
}

TTF_Font* TextCache::OpenFace(const std::string& path, int pixelSize) {
    // A path that failed once is refused at every size for the life of this cache, so the error is
    // logged once and the file is not looked for again.
    if (missingFonts_.count(path)) return nullptr;
    const auto file = Assets::Resolve(path, {".ttf", ".otf"});
    if (!file.empty()) ReadAhead::Note(file);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        Log::Error("Font \"" + path + "\" cannot be loaded: " + (file.empty() ? "no such file" : TTF_GetError()));
        missingFonts_.insert(path);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

TTF_Font* TextCache::Font(const std::string& path, int pixelSize, int outlinePixels) {
    const FontKey key{path, pixelSize, outlinePixels};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.MarkUsed(frame_);
        return it->second.font;
    }
    TTF_Font* font = OpenFace(path, pixelSize);
    if (!font) return nullptr;
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    // A face that was closed earlier without having been used again starts out as used again, so
    // this time it is kept for the longer span.
    fonts_[key] = OpenFont{font, frame_, pixelSize, closedSoon_.count(key) > 0};
    return font;
}

// A face already open at the size (the one that draws it) measures as well.
TTF_Font* TextCache::MeasuringFont(const std::string& path, int pixelSize) {
    if (auto it = fonts_.find({path, pixelSize, 0}); it != fonts_.end()) {
        it->second.MarkUsed(frame_);
        return it->second.font;
    }
    // Size 0 in the key stands for whatever size the face is set to now: one measuring face per
    // path serves all sizes.
    const FontKey key{path, 0, 0};
    auto it = measuring_.find(key);
    if (it == measuring_.end()) {
        TTF_Font* font = OpenFace(path, pixelSize);
        if (!font) return nullptr;
        it = measuring_.emplace(key, OpenFont{font, frame_, pixelSize, closedSoon_.count(key) > 0}).first;
    }
    OpenFont& open = it->second;
    open.MarkUsed(frame_);
    if (open.pixelSize != pixelSize && TTF_SetFontSize(open.font, pixelSize) == 0) open.pixelSize = pixelSize;
    // If resizing fails the face is still at its old size, and null is better than wrong widths.
    return open.pixelSize == pixelSize ? open.font : nullptr;
}

TextCache::Entry& TextCache::Find(const std::string& text, const TextStyle& style) {
    const StringKey key{style.fontPath, style.pixelSize, style.outlinePixels, style.lineAlign, text};
    auto it = strings_.find(key);
    if (it == strings_.end()) {
        // A string that cannot be drawn is remembered too, so it is reported once.
        const auto image = Rasterise(text, style);
        it = strings_.emplace(key, Entry{image.value_or(TextImage{}), frame_}).first;
        if (it->second.image.texture) cachedBytes_ += BytesOf(it->second.image);
    }
    it->second.lastUsed = frame_;
    return it->second;
}

// The texture in the result still belongs to the cache, which may destroy it or hand it to another
// string once this one is forgotten.
std::optional<TextImage> TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) return std::nullopt;
    const Entry& entry = Find(text, style);
    if (!entry.image.texture) return std::nullopt;
    return entry.image;
}

std::optional<TextImage> TextCache::Get(const std::string& text, const TextStyle& style, KeptText& keep) {
    keep = {};
    if (text.empty()) return std::nullopt;
    const Entry& entry = Find(text, style);
    if (!entry.image.texture) return std::nullopt;
    // The entry's address can be kept because adding to a std::map does not move its other
    // entries; when Forget erases one, it changes the generation.
    keep = {this, &entry, gGeneration};
    return entry.image;
}

std::optional<TextImage> TextCache::Again(const KeptText& kept) {
    if (kept.cache != this || !kept.entry || kept.generation != gGeneration) return std::nullopt;
    // Good: no string has been let go of since, so the entry is still there.
    Entry& entry = *const_cast<Entry*>(static_cast<const Entry*>(kept.entry));
    // Find was skipped, so the use is marked here; otherwise a string drawn only through Again
    // would age out while on screen.
    entry.lastUsed = frame_;
    return entry.image;
}

std::optional<TextImage> TextCache::Rasterise(const std::string& text, const TextStyle& style) {
    const int size = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    TTF_Font* font = Font(style.fontPath, size, std::max(0, style.outlinePixels));
    if (!font) return std::nullopt;
    // Set for each string, as the face is shared by strings of any alignment and remembers the
    // last one.
    TTF_SetFontWrappedAlign(font, style.lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap width of 0 breaks lines only at newlines, so text to be wrapped must arrive already
    // broken, as the lines joined in Fit are.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        Log::Error("Text \"" + text + "\" cannot be drawn: " + TTF_GetError());
        return std::nullopt;
    }
    SDL_Texture* texture = TextureFor(surface);
    if (DrawList* list = DrawList::Recording(); list && texture) list->NoteTexture(texture, surface);
    const TextImage image{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error("Text \"" + text + "\" cannot be drawn: " + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return image;
}

SDL_Texture* TextCache::TextureFor(SDL_Surface* surface) {
    if (SDL_Texture* pooled = FromPool(surface)) return pooled;
    return SDL_CreateTextureFromSurface(renderer_, surface);
}

// A pooled texture of the surface's size, holding its pixels as a texture made
// from it would (converted to the texture's format if need be); none if the
// pool has none or the upload fails.
SDL_Texture* TextCache::FromPool(SDL_Surface* surface) {
    const auto it = std::find_if(pool_.begin(), pool_.end(), [surface](const Pooled& pooled) {
        return pooled.image.width == surface->w && pooled.image.height == surface->h;
    });
    if (it == pool_.end()) return nullptr;
    const std::size_t at = static_cast<std::size_t>(it - pool_.begin());
    SDL_Texture* texture = it->image.texture;
    Uint32 format = 0;
    SDL_Surface* pixels = surface;
    // The upload copies raw bytes, so they must be in the texture's format first. If the query
    // fails, the surface is tried as it is.
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 && format != surface->format->format)
        pixels = SDL_ConvertSurfaceFormat(surface, format, 0);
    const bool isUploaded = pixels && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) == 0;
    if (pixels != surface) SDL_FreeSurface(pixels);
    // After a failed upload the texture cannot be relied on to show the new string, so it is
    // destroyed and TextureFor makes a fresh one.
    if (!isUploaded) {
        DestroyPooled(at);
        return nullptr;
    }
    pooledBytes_ -= CostOf(it->image);
    pool_.erase(it);
    return texture;
}

void TextCache::GiveToPool(const TextImage& image) {
    const std::size_t bytes = CostOf(image);
    // An image too large for the whole pool is destroyed at once. This also bounds the loop below:
    // at worst it empties the pool, pooledBytes_ is then 0 and the image fits, so DestroyPooled
    // never meets an empty pool.
    if (bytes > kPoolBytes) {
        SDL_DestroyTexture(image.texture);
        return;
    }
    while (pooledBytes_ + bytes > kPoolBytes) DestroyPooled(0);
    // Added at the end, so the front is the oldest, which both the loop above and EndFrame rely
    // on.
    pool_.push_back({image, frame_});
    pooledBytes_ += bytes;
}

void TextCache::DestroyPooled(std::size_t at) {
    SDL_DestroyTexture(pool_[at].image.texture);
    pooledBytes_ -= CostOf(pool_[at].image);
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(at));
}

bool TextCache::CanDraw(const std::string& fontPath, const std::string& text) {
    TTF_Font* font = MeasuringFont(fontPath, TextStyle{}.pixelSize);
    if (!font) return false;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8::Step step = Utf8::Decode(text, at);
        // A newline only splits lines and needs no glyph; any other missing code point rules the
        // font out for the whole text.
        if (step.codePoint != U'\n' && !TTF_GlyphIsProvided32(font, step.codePoint)) return false;
        at = step.next;
    }
    return true;
}

// One font is chosen for the whole string, never a mix: if the asked font lacks a single
// character, the string goes entirely to the first fallback that has them all. If none has, the
// asked font is returned.
std::string TextCache::FontFor(const std::string& text, const std::string& fontPath) {
    if (CanDraw(fontPath, text)) return fontPath;
    for (const std::string& fallback : Fallbacks())
        if (CanDraw(fallback, text)) return fallback;
    return fontPath;
}

std::optional<FontMetrics> TextCache::MetricsAt(const std::string& fontPath, int pixelSize) {
    TTF_Font* font = MeasuringFont(fontPath, std::clamp(pixelSize, 1, kMaxPixelSize));
    if (!font) return std::nullopt;
    FontMetrics metrics;
    // The function holds the face itself, whose size MeasuringFont may change later, so these
    // widths are right only until the same path is measured at another size.
    metrics.width = [font](std::string_view line) {
        int width = 0, height = 0;
        if (line.empty() || TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height) != 0) return 0;
        return width;
    };
    metrics.height = TTF_FontHeight(font);
    metrics.lineSkip = TTF_FontLineSkip(font);
    return metrics;
}

std::optional<FittedLayout> TextCache::Fit(const FitRequest& request, const std::string& fontPath) {
    if (request.text.empty()) return std::nullopt;
    // The clamped size goes into the key, so requests at 1024 and 3000 share one entry.
    const FitKey key{fontPath,         request.text,       std::clamp(request.pixelSize, 1, kMaxPixelSize),
                     request.maxWidth, request.maxHeight,  request.isWrapping,
                     request.outlinePerPixel};
    auto it = fits_.find(key);
    if (it == fits_.end()) {
        FitRequest clamped = request;
        clamped.pixelSize = std::get<2>(key);
        std::optional<FittedLayout> layout;
        const std::string font = FontFor(request.text, fontPath);
        if (auto fitted = TextFit::Fit(clamped, [&](int size) { return MetricsAt(font, size); }))
            layout = FittedLayout{font, *fitted, Joined(fitted->lines)};
        it = fits_.emplace(key, FitEntry{std::move(layout), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.layout;
}

void TextCache::Forget(std::map<StringKey, Entry>::iterator entry) {
    if (entry->second.image.texture) {
        GiveToPool(entry->second.image);
        cachedBytes_ -= BytesOf(entry->second.image);
    }
    strings_.erase(entry);
    // This turns away every KeptText, not just this string's; their holders have to call Get
    // again.
    ++gGeneration;
}

// Keeps the most recently used idle strings up to kIdleBytes in all and forgets the rest; strings
// used in drawnFrame do not count.
void TextCache::LetGoOfIdleStrings(std::int64_t drawnFrame) {
    std::size_t idleBytes = 0;
    for (const auto& [key, entry] : strings_)
        if (entry.lastUsed < drawnFrame && entry.image.texture) idleBytes += CostOf(entry.image);
    if (idleBytes <= kIdleBytes) return;  // most frames: nothing to sort
    std::vector<std::map<StringKey, Entry>::iterator> idle;
    for (auto it = strings_.begin(); it != strings_.end(); ++it)
        if (it->second.lastUsed < drawnFrame && it->second.image.texture) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUsed > b->second.lastUsed; });
    std::size_t kept = 0;
    for (auto it : idle) {
        // The sum includes forgotten strings as well: with a limit of 7 and costs 3, 3, 3, 1 it
        // runs 3, 6, 9, 10, so both the third and the fourth go.
        kept += CostOf(it->second.image);
        if (kept > kIdleBytes) Forget(it);
    }
}

void TextCache::EndFrame() {
    // Strings used in frame 5 have lastUsed 5; drawnFrame is 5 and frame_ becomes 6, so they are
    // not taken for idle.
    const std::int64_t drawnFrame = frame_++;
    for (auto it = strings_.begin(); it != strings_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames) Forget(it);
        it = next;
    }
    LetGoOfIdleStrings(drawnFrame);
    while (!pool_.empty() && frame_ - pool_.front().since > kPoolFrames) DestroyPooled(0);
    std::erase_if(fits_, [this](const auto& fit) { return frame_ - fit.second.lastUsed > kKeepFrames; });
    CloseFontsNotUsed(fonts_);
    CloseFontsNotUsed(measuring_);
}

void TextCache::CloseFontsNotUsed(std::map<FontKey, OpenFont>& fonts) {
    for (auto it = fonts.begin(); it != fonts.end();) {
        if (frame_ - it->second.lastUsed > (it->second.isUsedAgain ? kFontKeepFrames : kFontKeepFramesOnce)) {
            if (!it->second.isUsedAgain) closedSoon_.insert(it->first);
            TTF_CloseFont(it->second.font);
            it = fonts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
