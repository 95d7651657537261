/*
 * Gets a program a display in one of two ways: by replacing the process with the same command
 * under xvfb-run, or by starting an Xvfb child that lives as long as its owner object. An
 * environment variable marks the rerun, and a pipe brings back the display number the child chose.
 */
#include "Display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Survives the exec, so a rerun that still finds no display stops instead of starting itself
// again.
constexpr const char* kUnderXvfb = "RINGTOSS_BENCH_UNDER_XVFB";
constexpr int kServerStartMilliseconds = 10000;
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// The display number a starting server writes to `fd` once it takes clients; empty if it does not in time.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    // The timeout applies to each byte. "99" and a newline give "99"; "99" and a closed pipe give
    // an empty string, since the last byte read was no newline.
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    while (::poll(&ready, 1, kServerStartMilliseconds) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') number += c;
    return c == '\n' ? number : std::string();
}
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
    // execvp needs the closing null, and it returns only on failure, so the lines after it are the
    // case without xvfb-run.
    args.push_back(nullptr);
    ::setenv(kUnderXvfb, "1", 1);
    ::execvp("xvfb-run", args.data());
    std::printf("%s: skipped, no display and no xvfb-run (install xvfb)\n", bench);
    std::exit(0);
}

const char* DisplayNote() { return std::getenv(kUnderXvfb) ? " under xvfb" : ""; }

OwnDisplay::OwnDisplay() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    server_ = ::fork();
    if (server_ == 0) {
        ::close(pipeFds[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        // The child inherits the pipe's write end across the exec, so its number can be passed as
        // an argument.
        const std::string fd = std::to_string(pipeFds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent's write end is closed by now, so a server that dies early ends the read at once
    // rather than at the timeout.
    const std::string number = server_ > 0 ? ReadDisplayNumber(pipeFds[0]) : std::string();
    ::close(pipeFds[0]);
    if (!number.empty()) name_ = ":" + number;
}

OwnDisplay::~OwnDisplay() {
    // Without a child server_ is -1, and kill with -1 would signal every process it may reach.
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}
