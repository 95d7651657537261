/*
 * The constructor turns each sprite into an SDL texture with its screen rectangle and angle, so
 * that Draw has nothing left to do but copy them. All the textures belong to one software
 * renderer, which draws into one surface.
 */
#include "PlainTurns.h"

#include "Field.h"
#include "engine/assets/Sprite.h"

namespace MainGameBench {

PlainTurns::PlainTurns(const std::vector<TurnedSprite>& turned) {
    using namespace FrameBench;
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    for (const TurnedSprite& sprite : turned) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, sprite.sprite->texture->Pixels());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const float w = sprite.sprite->region.width, h = sprite.sprite->region.height;
        // World origin is the screen's centre and y is flipped, so a sprite at (0, 0) gets its
        // centre at half the screen's width and height.
        const float x = kScreenWidth / 2.f + sprite.position.x * kPixelsPerUnit;
        const float y = kScreenHeight / 2.f - sprite.position.y * kPixelsPerUnit;
        // SDL turns clockwise on a screen whose y points down; the world turns counter-clockwise.
        copies_.push_back({texture, {x - w / 2, y - h / 2, w, h}, -sprite.degrees});
    }
}

PlainTurns::~PlainTurns() {
    // Textures go before the renderer that made them, and the surface it draws into goes last.
    for (const Copy& copy : copies_) SDL_DestroyTexture(copy.texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
}

void PlainTurns::Draw() {
    for (const Copy& copy : copies_)
        SDL_RenderCopyExF(renderer_, copy.texture, nullptr, &copy.where, copy.degrees, nullptr, SDL_FLIP_NONE);
    // SDL may queue copies; flushing makes their cost fall inside the caller's timing.
    SDL_RenderFlush(renderer_);
}

}  // namespace MainGameBench
