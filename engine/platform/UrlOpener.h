#pragma once
#include <functional>
#include <string>

namespace Engine {

// The system's URL opener. On a Linux desktop it is xdg-open, started with
// the URL as its one argument (no shell) and its chatter sent to /dev/null;
// its answer comes when it exits, which may be a while, so it is watched
// between frames rather than waited for. Elsewhere SDL_OpenURL.
class UrlOpener {
public:
    // False (logged) when the opener cannot be started or the URL is not one
    // (it must start with a scheme: no option for the opener can slip in).
    // `onFailed` runs later, between frames, if the opener then says it failed.
    static bool Open(const std::string& url, std::function<void()> onFailed);
    // Reaps the openers that have answered; the runtime calls it every frame.
    static void CheckAnswers();
};

}  // namespace Engine
