#include "Display.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr const char* kUnderXvfb = "RINGTOSS_BENCH_UNDER_XVFB";
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
}  // namespace

void EnsureDisplay(int argc, char** argv, const char* bench) {
    if (HasDisplay()) return;
    if (std::getenv(kUnderXvfb)) {
        std::printf("%s: skipped, xvfb-run gave no display\n", bench);
        std::exit(0);
    }
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 1280x1024x24")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    ::setenv(kUnderXvfb, "1", 1);
    ::execvp("xvfb-run", args.data());
    std::printf("%s: skipped, no display and no xvfb-run (install xvfb)\n", bench);
    std::exit(0);
}

const char* DisplayNote() { return std::getenv(kUnderXvfb) ? " under xvfb" : ""; }
