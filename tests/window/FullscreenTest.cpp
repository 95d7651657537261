/*
 * Checks that the X server, the GameWindow and the drawn picture agree on the window's size after
 * fullscreen toggles and outside resizes. The fixture opens a window, gives a renderer and
 * platform to a Runtime, and skips where a window manager could interfere. Each test changes the
 * size, runs frames through DrawnHeight so the change can take effect, and only then compares
 * RealSize with ReportedSize.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/WindowManagerProbe.h"
#include "window/HeldLibraries.h"

// Last: Xlib's macros (None, Screen, Status) would break the headers above.
#include <SDL_syswm.h>

using Engine::GameWindow;
using Engine::Renderer;
using Engine::Runtime;

namespace {

// The comparison and the stream operator below let EXPECT_EQ compare sizes and print them readably
// on failure.
struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Size& size) { return out << size.width << "x" << size.height; }

// The window's size as the X server has it, whatever SDL believes.
Size RealSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    // Waits until the server has handled all earlier requests; False keeps the queued events for
    // SDL to read.
    XSync(info.info.x11.display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
    return {attributes.width, attributes.height};
}

Size ReportedSize(const GameWindow& window) {
    const Engine::Vector2 size = window.Size();
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

// The height of the picture drawn: the portrait game fills the window's height.
int DrawnHeight(Runtime& runtime, Renderer& renderer) {
    // Several frames give the resize events time to arrive and be acted on before the picture is
    // read.
    for (int i = 0; i < 5; ++i) runtime.Frame();
    const Engine::SurfacePtr frame = renderer.ReadFrame();
    return frame ? frame->h : 0;
}

// A bare X server (xvfb-run) has no window manager: F11 and resizing there
// must leave SDL, the X server and the drawing agreeing on the window's size.
class FullscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        Engine::Screen::SetSize(540, 960);
        window_ = GameWindow::Open({});
        ASSERT_TRUE(window_);
        // The probe needs an open window, so this skip can only come after Open.
        if (Engine::WindowManagerProbe::IsManaged(window_->Sdl())) GTEST_SKIP() << "a window manager runs here";
        auto renderer = std::make_unique<Renderer>(window_);
        HoldLoadedLibraries();
        // Taken before ownership moves to the runtime; valid only while `runtime_` lives.
        renderer_ = renderer.get();
        runtime_ = std::make_unique<Runtime>(Engine::RuntimeOptions{false, {}});
        runtime_->SetRenderer(std::move(renderer));
        runtime_->SetPlatform(std::make_unique<Engine::SdlPlatform>(window_));
    }
    void TearDown() override {
        // Also runs after a skip, when these may be null. The runtime goes first because it owns
        // the renderer and platform that use the window.
        runtime_.reset();
        window_.reset();
    }

    std::shared_ptr<GameWindow> window_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
};

TEST_F(FullscreenTest, FullscreenCoversTheDisplayAndLeavingItRestoresTheWindow) {
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const Size windowed = RealSize(window_->Sdl());
    ASSERT_EQ(windowed, (Size{540, 960}));

    for (int round = 0; round < 2; ++round) {  // a second F11 behaves as the first
        window_->ToggleFullscreen();
        EXPECT_TRUE(window_->IsFullscreen());
        EXPECT_EQ(DrawnHeight(*runtime_, *renderer_), display.h) << "round " << round;
        EXPECT_EQ(RealSize(window_->Sdl()), (Size{display.w, display.h})) << "round " << round;
        EXPECT_EQ(ReportedSize(*window_), RealSize(window_->Sdl())) << "round " << round;

        window_->ToggleFullscreen();
        EXPECT_FALSE(window_->IsFullscreen());
        EXPECT_EQ(DrawnHeight(*runtime_, *renderer_), windowed.height) << "round " << round;
        EXPECT_EQ(RealSize(window_->Sdl()), windowed) << "round " << round;
        EXPECT_EQ(ReportedSize(*window_), windowed) << "round " << round;
    }
}

TEST_F(FullscreenTest, AWindowResizedFromOutsideIsDrawnAtItsNewSize) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_->Sdl(), &info));
    for (const Size size : {Size{600, 800}, Size{300, 700}, Size{540, 960}}) {
        // Goes straight to the X server, past SDL, which has to learn the size from the resulting
        // event.
        XResizeWindow(info.info.x11.display, info.info.x11.window, size.width, size.height);
        XSync(info.info.x11.display, False);
        // The 540 by 960 game keeps its shape, so the smaller limit wins: 600x800 is bound by its
        // height, 800, while 300x700 is bound by its width, 300 * 960 / 540 = 533.
        EXPECT_EQ(DrawnHeight(*runtime_, *renderer_), size.width * 960 / 540 < size.height ? size.width * 960 / 540 : size.height)
            << size;
        EXPECT_EQ(ReportedSize(*window_), size);
    }
}

}  // namespace
