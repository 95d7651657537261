/*
 * Redraws one recorded frame at 60 Hz until a quit event, with the game's libraries started beside
 * it if asked. The frame is loaded first, then SDL's video starts, the libraries come up, and the
 * textures are made once a renderer exists. Each turn of the loop polls events, draws, presents
 * and then paces, with the deadline carried from turn to turn.
 */
#include "PlainReplay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "DrawListReplay.h"
#include "engine/audio/AudioSystem.h"

namespace {

constexpr int kFrameRate = 60;

// The mixer as the game opens it: the sounds' own format, kept whatever the device plays.
bool OpenMixer() {
    constexpr int kChunkSize = 512;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(Engine::AudioSystem::kFrequency, MIX_DEFAULT_FORMAT, Engine::AudioSystem::kOutputChannels,
                            kChunkSize, nullptr, 0) == 0)
        return true;
    // SDL picks its audio driver when the subsystem starts, so it is shut down here to let a
    // second try, with the dummy driver hinted, pick anew.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// What the game's libraries hold once started, and nothing of the game.
struct Libraries {
    sqlite3* store = nullptr;
    b2World world{{0, -9.81f}};
    Libraries() {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        // As the game: the sound device, else the dummy driver (no device under xvfb), so both mix.
        if (OpenMixer() || (SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy") && OpenMixer())) Mix_Init(MIX_INIT_OGG);
        const std::string file = "/tmp/ringtoss-bench-replay-" + std::to_string(::getpid()) + ".sqlite3";
        if (sqlite3_open(file.c_str(), &store) == SQLITE_OK)
            sqlite3_exec(store, "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)",
                         nullptr, nullptr, nullptr);
        ::unlink(file.c_str());
    }
    // sqlite3_open can leave a handle even when it fails, so it is closed in either case; closing
    // null does nothing.
    ~Libraries() { sqlite3_close(store); }
};

// The desktop game's pacing: the target frame rate, on top of vertical sync.
void Pace(Uint64& next) {
    const Uint64 frequency = SDL_GetPerformanceFrequency(), frame = frequency / kFrameRate;
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first call, or one more than a whole frame late, restarts the schedule from now;
    // otherwise the loop would rush through frames to catch up.
    if (next == 0 || now > next + frame) {
        next = now;
        return;
    }
    // Stepping from the old deadline, not from now, keeps small delays from adding up. With a
    // counter of 1000000000 ticks a second a frame is 16666666 ticks, and 10000000 ticks left give
    // a delay of 10 ms.
    next += frame;
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
}

}  // namespace

int RunPlainReplay(const std::filesystem::path& drawList, bool withLibraries) {
    std::string error;
    auto frame = DrawListReplay::Load(drawList, error);
    if (!frame || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "plain replay: %s\n", frame ? SDL_GetError() : error.c_str());
        return 1;
    }
    std::unique_ptr<Libraries> libraries = withLibraries ? std::make_unique<Libraries>() : nullptr;
    SDL_Window* window = SDL_CreateWindow("Ring Toss", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer || !frame->MakeTextures(renderer, error)) {
        std::fprintf(stderr, "plain replay: %s\n", renderer ? error.c_str() : SDL_GetError());
        return 1;
    }
    SDL_RenderSetVSync(renderer, 1);
    Uint64 next = 0;
    for (bool isOpen = true; isOpen; Pace(next)) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) isOpen = false;
        frame->Draw(renderer);
        SDL_RenderPresent(renderer);
    }
    return 0;
}
