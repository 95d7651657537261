#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/DrawList.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr int kMaxPixelSize = 1024;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : strings_)
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::Font(const std::string& path, int pixelSize, int outlinePixels) {
    const FontKey key{path, pixelSize, outlinePixels};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (missingFonts_.count(path)) return nullptr;
    const auto file = Assets::Resolve(path, {".ttf", ".otf"});
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        Log::Error("Font \"" + path + "\" cannot be loaded: " + (file.empty() ? "no such file" : TTF_GetError()));
        missingFonts_.insert(path);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    fonts_[key] = font;
    return font;
}

std::optional<TextImage> TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) return std::nullopt;
    const StringKey key{style.fontPath, style.pixelSize, style.outlinePixels, style.wrapPixels, style.lineAlign, text};
    auto it = strings_.find(key);
    if (it == strings_.end()) {
        // A string that cannot be drawn is remembered too, so it is reported once.
        const auto image = Rasterise(text, style);
        it = strings_.emplace(key, Entry{image.value_or(TextImage{}), frame_}).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.image.texture) return std::nullopt;
    return it->second.image;
}

std::optional<TextImage> TextCache::Rasterise(const std::string& text, const TextStyle& style) {
    const int size = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    TTF_Font* font = Font(style.fontPath, size, std::max(0, style.outlinePixels));
    if (!font) return std::nullopt;
    TTF_SetFontWrappedAlign(font, style.lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, style.wrapPixels)));
    if (!surface) {
        Log::Error("Text \"" + text + "\" cannot be drawn: " + TTF_GetError());
        return std::nullopt;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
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

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = strings_.begin(); it != strings_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = strings_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
