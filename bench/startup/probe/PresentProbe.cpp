// Preloaded into a program under measure: when SDL presents its first frame,
// writes the monotonic clock (nanoseconds, 8 bytes) to the descriptor named
// by RINGTOSS_PRESENT_FD. The bare window and the game are timed alike.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool isReported = false;
    if (real) real(renderer);
    if (isReported) return;
    isReported = true;
    const char* fd = std::getenv("RINGTOSS_PRESENT_FD");
    if (!fd) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    if (::write(std::atoi(fd), &nanoseconds, sizeof nanoseconds) != sizeof nanoseconds) return;
}
