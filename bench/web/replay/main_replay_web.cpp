// The plain WebGL page: one frame of the game, recorded as a draw list, drawn
// again on every animation frame through the same SDL and SDL_image build and
// the same WebGL renderer as the game's page, and nothing else. Its frame
// times are what the browser, WebGL and the device cost for that frame alone;
// the game's page is measured against it.
//
// The page (index.html beside this file) puts the list in /list and passes
// the game screen's size, as the game's page does: --size WxH.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "DrawListReplay.h"

namespace {
std::optional<DrawListReplay> gFrame;
SDL_Renderer* gRenderer = nullptr;
std::int64_t gFrames = 0;

void DrawFrame() {
    gFrame->Draw(gRenderer);
    SDL_RenderPresent(gRenderer);
    ++gFrames;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "plain replay: %s\n", what.c_str());
    EM_ASM({ window.replay.error = UTF8ToString($0); }, what.c_str());
    return 1;
}
}  // namespace

// Frames drawn so far, for the bench.
extern "C" EMSCRIPTEN_KEEPALIVE int replay_frames() { return static_cast<int>(gFrames); }

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 3 || std::string(argv[1]) != "--size" || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 ||
        width <= 0 || height <= 0)
        return Fail("usage: --size WxH");
    std::string error;
    auto loaded = DrawListReplay::Load("/list", error);
    if (!loaded) return Fail(error);
    gFrame.emplace(std::move(*loaded));
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    // The game's window, opened as the game opens it: the page's canvas takes
    // the same size from the same layout.
    SDL_Window* window = SDL_CreateWindow("Ring Toss", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    gRenderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!gRenderer) return Fail(SDL_GetError());
    if (!gFrame->MakeTextures(gRenderer, error)) return Fail(error);
    EM_ASM({ window.replay.isDrawing = true; });
    emscripten_set_main_loop(&DrawFrame, 0, false);
    return 0;
}
