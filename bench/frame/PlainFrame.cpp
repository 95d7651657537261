/*
 * Draws the Field with direct SDL calls as the yardstick for the engine. The constructor does the
 * costly work once: it uploads textures, renders text and works out every fixed rectangle into a
 * list kept in drawing order. Draw then replays that list and builds the confetti triangles afresh
 * each time. The confetti is a copy taken at construction, so it stays the same from frame to
 * frame.
 */
#include "PlainFrame.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"

namespace FrameBench {
namespace {

// World units (y up, origin at the centre) to screen pixels.
SDL_FPoint Pixel(Engine::Vector2 world) {
    // The y axis flips here: world (0, -6.5) becomes pixel (540, 1610).
    return {kScreenWidth / 2.f + world.x * kPixelsPerUnit, kScreenHeight / 2.f - world.y * kPixelsPerUnit};
}

// Clamps before scaling so the cast can't wrap; 0.5 becomes 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::fmin(1.f, std::fmax(0.f, channel)) * 255)); }

}  // namespace

// The renderer must exist before the first Upload. The order of the steps is the drawing order:
// world, labels, then lives.
PlainFrame::PlainFrame(const Field& field, const std::vector<Engine::ParticlePiece>& confetti) : confetti_(confetti) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    for (const Placed& placed : field.world) {
        const auto& texture = placed.sprite->texture;
        const SDL_FPoint centre = Pixel(placed.position);
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        copies_.push_back({Upload(texture->Pixels()), {centre.x - w / 2, centre.y - h / 2, w, h}});
    }
    TTF_Init();
    for (const Text& text : field.labels) AddLabel(text);
    AddLives(field);
    // One texture per confetti sprite, in the field's order, because Draw matches a piece's sprite
    // number to this index.
    for (const auto& piece : field.confetti) confettiTextures_.push_back(Upload(piece->texture->Pixels()));
}

// Textures go before the renderer that made them, and the renderer before the surface it draws
// into.
PlainFrame::~PlainFrame() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    TTF_Quit();
}

// The texture holds its own copy of the pixels, so the caller may free the surface afterwards.
// textures_ owns the result, which lets several copies share one texture without it being
// destroyed twice.
SDL_Texture* PlainFrame::Upload(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back(texture);
    return texture;
}

// The label's outline, then its glyphs, centred in its rectangle.
void PlainFrame::AddLabel(const Text& text) {
    const auto file = Engine::Assets::Resolve("Fonts/DejaVuSans-Bold", {".ttf"});
    if (file.empty()) return;
    const int size = static_cast<int>(text.fontSize), outline = static_cast<int>(text.outline);
    // The outline is a setting of the font handle, so the glyphs and the rim each need their own.
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    TTF_Font* outlined = TTF_OpenFont(file.string().c_str(), size);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(outlined, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(outlined, outline);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), {255, 255, 255, 255}, 0);
    SDL_Surface* rim = TTF_RenderUTF8_Blended_Wrapped(outlined, text.text.c_str(), {255, 255, 255, 255}, 0);
    const float x = text.rect.x + (text.rect.width - glyphs->w) / 2;
    // Canvas y counts up from the bottom and pixels count down from the top. The rectangle at y
    // 1640 with height 180 starts at pixel row 100, and half the spare height is added to that.
    const float y = kScreenHeight - (text.rect.y + text.rect.height) + (text.rect.height - glyphs->h) / 2;
    SDL_Texture* rimTexture = Upload(rim);
    // The rim is rendered white and tinted here to the same colour EngineField gives the label
    // outline.
    SDL_SetTextureColorMod(rimTexture, 40, 20, 60);
    // The rim's surface extends past the glyphs by the outline on each side, so it starts that
    // much further up and left.
    copies_.push_back({rimTexture, {x - outline, y - outline, float(rim->w), float(rim->h)}});
    copies_.push_back({Upload(glyphs), {x, y, float(glyphs->w), float(glyphs->h)}});
    SDL_FreeSurface(glyphs);
    SDL_FreeSurface(rim);
    TTF_CloseFont(font);
    TTF_CloseFont(outlined);
}

// A row of ring icons from the left of the row, centred in its height.
void PlainFrame::AddLives(const Field& field) {
    SDL_Texture* bottom = Upload(field.lifeBottom->texture->Pixels());
    SDL_Texture* top = Upload(field.lifeTop->texture->Pixels());
    const Engine::Rect& row = field.livesRow;
    const float y = kScreenHeight - (row.y + row.height) + (row.height - field.lifeSize.y) / 2;
    for (int i = 0; i < field.lives; ++i) {
        // Icons are 110 wide with a gap of 12, so they start at x 40, 162, 284 and 406, all at y
        // 60.
        const SDL_FRect where{row.x + i * (field.lifeSize.x + field.lifeSpacing), y, field.lifeSize.x, field.lifeSize.y};
        copies_.push_back({bottom, where});
        copies_.push_back({top, where});
    }
}

void PlainFrame::Draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Copy& copy : copies_) SDL_RenderCopyF(renderer_, copy.texture, nullptr, &copy.where);
    // SDL_RenderGeometry takes one texture per call, so pieces are gathered by sprite, one batch
    // each. vertices_ is a member so that its memory is reused between batches and frames.
    for (std::size_t sprite = 0; sprite < confettiTextures_.size(); ++sprite) {
        vertices_.clear();
        for (const Engine::ParticlePiece& piece : confetti_) {
            if (piece.sprite != static_cast<int>(sprite)) continue;
            const float radians = piece.rotation * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
            const float hw = piece.size.x / 2, hh = piece.size.y / 2;
            // Corners are in world units with y up, so the first is the top left and pairs with
            // texture corner (0, 0).
            const float corners[4][2] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
            const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const SDL_Color color{Byte(piece.color.r), Byte(piece.color.g), Byte(piece.color.b), Byte(piece.color.a)};
            // Two triangles, 0-1-2 and 0-2-3, share the diagonal of the quad.
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                const float x = corners[corner][0], y = corners[corner][1];
                // Rotates the corner about the piece's centre before converting to pixels; at 90
                // degrees (hw, hh) turns to (-hh, hw), counterclockwise on screen.
                const SDL_FPoint at = Pixel({piece.centre.x + x * c - y * s, piece.centre.y + x * s + y * c});
                vertices_.push_back({at, color, uv[corner]});
            }
        }
        SDL_RenderGeometry(renderer_, confettiTextures_[sprite], vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);
    }
    // SDL may queue draw calls, and nothing here presents the frame. The flush makes the drawing
    // happen inside Draw, where its time is measured.
    SDL_RenderFlush(renderer_);
}

}  // namespace FrameBench
