#include "engine/audio/AlsaErrors.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#endif

namespace Engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {
// ALSA's error callback and its setter, as libasound exports them. ALSA is
// reached through the dynamic loader, as SDL itself does, so the build needs
// none of its headers and a machine without it runs on.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void LogAlsaError(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Info(std::string("Sound: ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
              (function ? function : "?") + ") " + text);
}
}  // namespace

void AlsaErrors::RouteToLog() {
    static bool isRouted = false;
    if (isRouted) return;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(&LogAlsaError);
        isRouted = true;
    }
    // The library stays loaded: it holds the handler, and SDL opens it anyway.
}
#else
void AlsaErrors::RouteToLog() {}
#endif

}  // namespace Engine
