#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    int width = 540, height = 960;
    bool fullscreen = false;
    std::string title = "Ring Toss";
};

// The desktop window: portrait, resizable, fullscreen on request. The game
// screen (Engine::Screen, a fixed logical size) is letterboxed into it
// whatever its shape; the renderer draws through the same fit that the
// platform uses to map pointers back. Without a window manager, fullscreen
// is a borderless window over the whole display, so the size SDL reports is
// the size the window really has; leaving it puts the window back as it was.
class GameWindow {
public:
    // Starts SDL's video; none (logged) when no window can be made.
    static std::shared_ptr<GameWindow> Open(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* Sdl() const { return window_; }
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // In window coordinates (which may differ from drawable pixels on a high-density display).
    Vector2 Size() const;
    // The game screen fitted into the window, in window coordinates.
    Letterbox ScreenFit() const;

private:
    explicit GameWindow(SDL_Window* window) : window_(window) {}
    void CoverDisplay();
    void Uncover();

    SDL_Window* window_;
    bool isCovering_ = false;  // fullscreen by covering the display ourselves
    struct { int x = 0, y = 0, width = 0, height = 0; } windowed_;  // where it was before covering the display
};

}  // namespace Engine
