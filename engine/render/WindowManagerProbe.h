#pragma once

struct SDL_Window;

namespace Engine {

// Whether a window manager looks after the window. SDL's fullscreen asks the
// window manager for it and takes the screen's size at once; with none (a
// bare X server, a kiosk) the window never grows while SDL draws for the
// screen, so the game covers the screen itself instead.
class WindowManagerProbe {
public:
    // True off X11 (Wayland and others always have a compositor) and when
    // an EWMH window manager announces itself on the root window.
    static bool IsManaged(SDL_Window* window);
};

}  // namespace Engine
