/*
 * Hands a URL to the system's opener and reports failure at once or later. On a Linux desktop Open
 * starts a child process and puts it in gWatched; CheckAnswers then polls the children without
 * blocking, drops those that have exited and reports the failed ones. Elsewhere SDL answers
 * directly and nothing is watched.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <cctype>
#include <vector>

#include "engine/core/Log.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#define RINGTOSS_XDG_OPEN 1
#endif

namespace Engine {
namespace {

bool HasScheme(const std::string& url) {
    const auto colon = url.find(':');
    // A scheme starts with a letter; digits, +, - and . may only follow. "mailto:x" passes, while
    // ":x" and "a b:x" do not. The casts matter because the ctype functions are undefined for
    // negative char values.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

#ifdef RINGTOSS_XDG_OPEN
// A started opener whose exit is still awaited, with what is needed to report its failure.
struct Watched {
    pid_t child;
    std::string url;
    std::function<void()> onFailed;
};
std::vector<Watched> gWatched;

// xdg-open with the URL and nothing else; its output would fill the terminal
// with every browser it tried.
pid_t Spawn(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    char program[] = "xdg-open";
    // argv wants writable strings, so the URL is copied. The copy only has to last until
    // posix_spawnp returns, as the child gets its own.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = -1;
    const int failed = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number instead of setting errno; any but 0 means no child was
    // started.
    return failed ? -1 : child;
}
#endif

}  // namespace

bool UrlOpener::Open(const std::string& url, std::function<void()> onFailed) {
    if (!HasScheme(url)) {
        Log::Error("Cannot open \"" + url + "\": it is not a URL");
        return false;
    }
#ifdef RINGTOSS_XDG_OPEN
    const pid_t child = Spawn(url);
    if (child < 0) {
        Log::Error("Cannot open " + url + ": xdg-open cannot be started");
        return false;
    }
    gWatched.push_back({child, url, std::move(onFailed)});
    return true;
#else
    (void)onFailed;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
#endif
}

void UrlOpener::CheckAnswers() {
#ifdef RINGTOSS_XDG_OPEN
    std::vector<Watched> answered;
    // Failures are gathered first and reported after the erase, because an onFailed that calls
    // Open again would add to gWatched in the middle of the walk.
    std::erase_if(gWatched, [&answered](Watched& watched) {
        int status = 0;
        // With WNOHANG, 0 means the child is still running, so it stays for the next call.
        if (waitpid(watched.child, &status, WNOHANG) == 0) return false;
        // A child ended by a signal has no exit code and counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answered.push_back(std::move(watched));
        return true;
    });
    for (Watched& failed : answered) {
        Log::Error("Cannot open " + failed.url + ": the system's opener (xdg-open) found nothing to open it with");
        if (failed.onFailed) failed.onFailed();
    }
#endif
}

}  // namespace Engine
