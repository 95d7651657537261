#include "app/web/WebPlatform.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include "engine/platform/Screen.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlInputMapper.h"

namespace {
constexpr const char* kCanvas = "#canvas";
constexpr double kFixedFrame = 1.0 / 60.0;

// SDL reports pointers in the canvas's CSS pixels, the size the page's layout gives it.
Engine::Vector2 CanvasSize() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}
}  // namespace

WebPlatform::WebPlatform(bool isFixedStep) : isFixedStep_(isFixedStep) {
    EmscriptenVisibilityChangeEvent state{};
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) SetHidden(state.hidden);
    emscripten_set_visibilitychange_callback(this, false, &WebPlatform::OnVisibilityChange);
}

WebPlatform::~WebPlatform() { emscripten_set_visibilitychange_callback(this, false, nullptr); }

// Told at once by the page, not through SDL's queue: a hidden tab runs no
// animation frames, so a queued event would only arrive after the return.
int WebPlatform::OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* platform) {
    static_cast<WebPlatform*>(platform)->SetHidden(event->hidden);
    return 0;
}

void WebPlatform::SetHidden(bool isHidden) {
    if (isHidden == isHidden_) return;
    isHidden_ = isHidden;
    if (isHidden) {
        hiddenSince_ = WallSeconds();
        isReleasePending_ = true;  // a finger held as the tab went away is never seen to lift
    } else {
        hiddenTotal_ += WallSeconds() - hiddenSince_;
    }
}

double WebPlatform::WallSeconds() const { return emscripten_get_now() / 1000.0; }

double WebPlatform::Seconds() const {
    if (isFixedStep_) return static_cast<double>(fixedFrames_) * kFixedFrame;
    return (isHidden_ ? hiddenSince_ : WallSeconds()) - hiddenTotal_;
}

bool WebPlatform::PumpEvents(Engine::InputState& input) {
    if (isReleasePending_) {
        input.ReleaseAll();
        isReleasePending_ = false;
    }
    if (isFixedStep_ && !isHidden_) ++fixedFrames_;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!isHidden_) Map(event, input);
    return true;
}

void WebPlatform::Map(const SDL_Event& event, Engine::InputState& input) const {
    const Engine::Vector2 canvas = CanvasSize();
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    Engine::SdlInputMapper::Handle(event, Engine::Letterbox(screen, canvas), canvas, input);
}
