/*
 * Opens a window and presents a cleared frame, with a 16 ms pause after each, until it is asked to
 * quit. The two public functions differ only in the flag they pass to Run, so what sets them apart
 * is the drawing and its texture. With the flag set, one texture is made before the loop and
 * DrawEveryWay uses it in every frame. The renderer has to exist before the texture and outlive
 * it.
 */
#include "BareWindow.h"

#include <SDL.h>

#include <cstdio>

namespace {

// A 64 x 64 disc, opaque inside and clear outside.
SDL_Texture* MakePicture(SDL_Renderer* renderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The radius is 30 about (32, 32): (32, 3) lies 29 away and is inside, (32, 2) lies 30
            // away and is not, which leaves a clear border all round.
            const bool inside = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30;
            // The pitch is in bytes and a pixel takes 4: with a pitch of 256, row 2 starts at
            // pixel 128.
            pixels[y * surface->pitch / 4 + x] = inside ? SDL_MapRGBA(surface->format, 230, 80, 60, 255) : 0;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void DrawEveryWay(SDL_Renderer* renderer, SDL_Texture* picture) {
    const SDL_FRect copy{40, 40, 64, 64}, stretch{140, 40, 160, 120}, turned{340, 40, 96, 96};
    // The tinted copy below leaves its tint on the texture, and without this reset it would colour
    // the plain copies of the next frame.
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderCopyF(renderer, picture, nullptr, &copy);
    SDL_RenderCopyF(renderer, picture, nullptr, &stretch);
    SDL_SetTextureColorMod(picture, 120, 200, 255);
    SDL_SetTextureAlphaMod(picture, 160);
    SDL_RenderCopyExF(renderer, picture, nullptr, &turned, 30, nullptr, SDL_FLIP_HORIZONTAL);
    const SDL_Vertex triangle[3] = {{{60, 300}, {255, 255, 255, 200}, {0, 0}},
                                    {{260, 300}, {255, 255, 0, 200}, {1, 0}},
                                    {{160, 460}, {0, 255, 255, 200}, {0.5f, 1}}};
    SDL_RenderGeometry(renderer, picture, triangle, 3, nullptr, 0);
    // Without a texture the vertex colours alone fill the same triangle.
    SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
    const SDL_FRect panel{40, 600, 460, 200};
    // The panel's alpha of 128 lets what lies under it through only while blending is on.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 20, 30, 60, 128);
    SDL_RenderFillRectF(renderer, &panel);
}

int Run(bool draws) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Ring Toss", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Where no accelerated renderer can be made, the software one stands in.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    if (draws) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game draws
    // Stays null when no drawing is asked for or the picture cannot be made; the frames are then
    // only cleared.
    SDL_Texture* picture = draws ? MakePicture(renderer) : nullptr;
    for (bool isOpen = true; isOpen;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) isOpen = false;
        // The panel leaves its own colour set in the renderer, so black is chosen again before
        // each clear.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (picture) DrawEveryWay(renderer, picture);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int RunBareWindow() { return Run(false); }
int RunBareDrawingWindow() { return Run(true); }
