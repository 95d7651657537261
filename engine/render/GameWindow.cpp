/*
 * Opens the desktop window through SDL and switches it in and out of fullscreen by one of two
 * routes. SetFullscreen picks SDL's own desktop fullscreen, or CoverDisplay and Uncover when no
 * window manager handles the window. isCovering_ records the second route, and windowed_ holds the
 * geometry to return to. A successful Open holds one reference on SDL's video subsystem, which the
 * destructor gives back.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/WindowManagerProbe.h"

namespace Engine {

std::shared_ptr<GameWindow> GameWindow::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: the video system cannot start: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width > 0 ? options.width : 540,
                                          options.height > 0 ? options.height : 960, flags);
    if (!window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 90, 160);
    // The constructor is private, so std::make_shared cannot be used here. From this point the
    // destructor releases both the window and the video subsystem.
    std::shared_ptr<GameWindow> opened(new GameWindow(window));
    // Fullscreen once the window exists, by the same path as F11.
    if (options.fullscreen) opened->SetFullscreen(true);
    return opened;
}

GameWindow::~GameWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::IsFullscreen() const {
    // A covering window carries no SDL fullscreen flag, so the flag alone would miss it.
    return isCovering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    // A covering window that gets this far is being asked to leave, since the early return took
    // the other case. It must go through Uncover, as SDL never made it fullscreen.
    if (isCovering_ || (fullscreen && !WindowManagerProbe::IsManaged(window_)))
        return fullscreen ? CoverDisplay() : Uncover();
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Fullscreen could not be switched: ") + SDL_GetError());
}

void GameWindow::CoverDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
        Log::Warning(std::string("Fullscreen could not be switched: ") + SDL_GetError());
        return;
    }
    // Read before the border, position and size change below, or Uncover would restore the
    // covering geometry.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_RaiseWindow(window_);
    isCovering_ = true;
}

void GameWindow::Uncover() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    isCovering_ = false;
}

Vector2 GameWindow::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Letterbox GameWindow::ScreenFit() const {
    return Letterbox({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, Size());
}

}  // namespace Engine
