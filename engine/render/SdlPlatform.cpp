/*
 * Drains SDL's event queue on each PumpEvents call, handles quit, F11 and window state itself and
 * passes the rest to SdlInputMapper. Window events set two flags that together decide IsPaused.
 * Without a window, pointer events and F11 do nothing.
 */
#include "engine/render/SdlPlatform.h"

#include <SDL.h>

#include "engine/render/GameWindow.h"
#include "engine/render/SdlInputMapper.h"

namespace Engine {

SdlPlatform::SdlPlatform(std::shared_ptr<GameWindow> window) : window_(std::move(window)) {}

double SdlPlatform::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlPlatform::PumpEvents(InputState& input) {
    bool keepRunning = true;
    SDL_Event event;
    // The queue is emptied even after a quit, so events behind it are still handled.
    while (SDL_PollEvent(&event))
        if (!Handle(event, input)) keepRunning = false;
    return keepRunning;
}

bool SdlPlatform::Handle(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            // Key repeats are ignored, or holding F11 would flip the window back and forth.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat && window_) window_->ToggleFullscreen();
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: isMinimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: isMinimised_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: isFocusLost_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: isFocusLost_ = false; break;
                default: return true;
            }
            // Checked after the flags change: a window restored but still unfocused stays paused
            // and releases again.
            if (IsPaused()) input.ReleaseAll();
            return true;
        default:
            if (window_) SdlInputMapper::Handle(event, window_->ScreenFit(), window_->Size(), input);
            return true;
    }
}

}  // namespace Engine
