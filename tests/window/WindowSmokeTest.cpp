/*
 * Runs the game loop in a real window from opening to shutdown. A small scene with a red square
 * and a label is drawn for 30 frames, the window is made landscape, the frame is read back to
 * check its size and centre colour, and a quit event is sent through SDL's queue. Window, renderer
 * and runtime live in an inner block, so that the last check sees SDL after all of them are gone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "window/HeldLibraries.h"

using namespace Engine;

namespace {

// Made in memory, so the colour checked at the centre of the frame depends on no asset file; the
// region spans the whole 100 x 100 texture.
std::shared_ptr<Sprite> RedSquare() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(surface, "red");
    sprite->region = {0, 0, 100, 100};
    return sprite;
}

void BuildScene(Runtime& runtime) {
    SceneObject& eye = runtime.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>().SetOrthographicSize(9.6f);
    auto& square = runtime.CreateObject("Square").AddComponent<SpriteRenderer>();
    square.SetSprite(RedSquare());
    square.GetTransform().SetLocalScale({4, 4, 1});  // 400 game pixels around the centre
    SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& title = canvas.CreateChild("Title");
    title.AddComponent<RectTransform>().SetSizeDelta({800, 200});
    title.AddComponent<Label>().SetText("Ring Toss");
}

TEST(WindowSmokeTest, TheWindowPresentsFramesThroughTheAcceleratedRendererAndClosesCleanly) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    Screen::SetSize(540, 960);
    Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    {
        auto window = GameWindow::Open({});
        ASSERT_TRUE(window);
        auto renderer = std::make_unique<Renderer>(window);
        // The runtime takes over the renderer below, so the test keeps a reference, which is good
        // only while the runtime holds it.
        Renderer& drawn = *renderer;
        ASSERT_TRUE(drawn.IsReady());
        HoldLoadedLibraries();
        EXPECT_TRUE(drawn.IsAccelerated()) << "drawing with " << drawn.BackendName();

        Runtime runtime(RuntimeOptions{false, {}});
        runtime.SetRenderer(std::move(renderer));
        runtime.SetPlatform(std::make_unique<SdlPlatform>(window));
        BuildScene(runtime);
        for (int i = 0; i < 30; ++i) runtime.Frame();
        EXPECT_EQ(drawn.PresentedFrames(), 30);

        // A landscape window letterboxes the portrait game: 540 x 960 fits 1280 x 720 as 405 x 720.
        SDL_SetWindowSize(window->Sdl(), 1280, 720);
        // A few frames let the resize reach the game before anything is measured.
        for (int i = 0; i < 5; ++i) runtime.Frame();
        int outputWidth = 0, outputHeight = 0;
        // The real size is asked for, as the desktop may not grant 1280 x 720 and a pixel need not
        // be a window unit.
        SDL_GetWindowSizeInPixels(window->Sdl(), &outputWidth, &outputHeight);
        const SurfacePtr frame = drawn.ReadFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->h, outputHeight);
        EXPECT_NEAR(frame->w, outputHeight * 540 / 960, 1);
        // Skips half the rows by pitch, which may exceed the row's visible bytes, then half a row
        // at 4 bytes a pixel: in a 405 x 720 frame, row 360 and column 202. Byte 0 is read as red,
        // byte 1 as green.
        const auto* centre = static_cast<const Uint8*>(frame->pixels) + (frame->h / 2) * frame->pitch + (frame->w / 2) * 4;
        EXPECT_GT(centre[0], 200);
        EXPECT_LT(centre[1], 50);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // SDL copies the event into its queue, so a local is enough; the next frame has to pick it
        // up.
        SDL_PushEvent(&quit);
        runtime.Frame();
        EXPECT_TRUE(runtime.QuitRequested());
    }
    // Reached once the block's locals are destroyed in reverse order, the test's own hold on the
    // window last.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window took the video system down with it";
}

}  // namespace
