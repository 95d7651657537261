/*
 * Loads the recorded frame before SDL starts, makes its textures once a renderer exists, then
 * draws and presents a single time. After that it only polls events, about every 16 ms, until a
 * quit event ends it with 0; a failed step before the drawing returns 1.
 */
#include "PlainStart.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "DrawListReplay.h"

int RunPlainStart(const std::filesystem::path& drawList) {
    std::string error;
    auto frame = DrawListReplay::Load(drawList, error);
    if (!frame || SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The test on frame tells the two failures apart: loading reports through error, SDL
        // through its own message.
        std::fprintf(stderr, "plain start: %s\n", frame ? SDL_GetError() : error.c_str());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Ring Toss", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer || !frame->MakeTextures(renderer, error)) {
        std::fprintf(stderr, "plain start: %s\n", renderer ? error.c_str() : SDL_GetError());
        return 1;
    }
    frame->Draw(renderer);
    SDL_RenderPresent(renderer);
    for (bool isOpen = true; isOpen; SDL_Delay(16)) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) isOpen = false;
    }
    return 0;
}
