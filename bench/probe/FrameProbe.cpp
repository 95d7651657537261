// Preloaded into a program under measure (the game or a plain SDL program
// alike): at every SDL_RenderPresent it writes one FrameRecord to the
// descriptor named by RINGTOSS_PROBE_FD, taken on the presenting (main)
// thread as the present begins.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "FrameRecord.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;
struct SDL_Vertex;

namespace {

std::int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

thread_local std::int64_t tWake = 0;  // the last return from a wait: a delay, or a present held by vsync
std::int64_t gPictureDraws = 0;

void Report(std::int64_t draws) {
    static const char* fd = std::getenv("RINGTOSS_PROBE_FD");
    if (!fd) return;
    const FrameRecord record{Nanoseconds(CLOCK_MONOTONIC), Nanoseconds(CLOCK_THREAD_CPUTIME_ID), tWake, draws};
    if (::write(std::atoi(fd), &record, sizeof record) != sizeof record) return;
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    Report(gPictureDraws);
    gPictureDraws = 0;
    real(renderer);
    tWake = Nanoseconds(CLOCK_MONOTONIC);
}

void SDL_Delay(std::uint32_t ms) {
    static const auto real = Real<void (*)(std::uint32_t)>("SDL_Delay");
    real(ms);
    tWake = Nanoseconds(CLOCK_MONOTONIC);
}

// Draws of a picture: a frame that has none shows nothing yet.
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
    static const auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
    ++gPictureDraws;
    return real(r, t, s, d);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    static const auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
    ++gPictureDraws;
    return real(r, t, s, d);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double angle,
                      const SDL_FPoint* centre, int flip) {
    static const auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                          const SDL_FPoint*, int)>("SDL_RenderCopyExF");
    ++gPictureDraws;
    return real(r, t, s, d, angle, centre, flip);
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int n, const int* i, int ni) {
    static const auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
    if (t) ++gPictureDraws;
    return real(r, t, v, n, i, ni);
}

}  // extern "C"
