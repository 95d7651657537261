/*
 * Checks that pictures the build stored with a band cut out look the same on screen as the whole
 * ones. A scan of the detail folder collects the cut PNGs; then, for levels 1 and 2, a window of
 * that level's size is opened, each whole picture is rebuilt into a temporary folder, and both
 * versions are drawn through the same camera and renderer. Only the detail root differs between
 * the two passes, so a difference in the frames comes from the file that was loaded. With no
 * display, no cut pictures or no accelerated renderer the test skips.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/BandFinder.h"
#include "engine/assets/PngReader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "render/BandedPictureFixture.h"
#include "window/HeldLibraries.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A picture the build stored without its band: its asset path and detail level.
struct Banded {
    // Relative to the detail folder and without level or extension, the form in which the test
    // hands it to Assets::LoadSprite.
    std::string path;
    int level;
    fs::path file;
};

// A missing folder gives an empty list instead of an exception, and the test turns an empty list
// into a skip.
std::vector<Banded> ShippedBandedPictures(const fs::path& detail) {
    std::vector<Banded> found;
    std::error_code ec;
    if (!fs::is_directory(detail, ec)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(detail)) {
        const std::string name = entry.path().filename().string();
        // Six characters are the least that hold a dot, a level digit and ".png", so the cuts by
        // position below stay inside the name.
        if (!entry.is_regular_file() || name.size() < 6 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
        PngReader png;
        std::string error;
        if (!png.Open(entry.path(), Assets::MaxPictureSide, error) || !png.Band().IsCut()) continue;
        std::string relative = fs::relative(entry.path(), detail).string();
        // The level digit stands fifth from the end: in "prize/7.2.png", 13 characters long, index
        // 8 holds the 2, and dropping the last 6 characters leaves "prize/7".
        const int level = relative[relative.size() - 5] - '0';
        found.push_back({relative.substr(0, relative.size() - 6), level, entry.path()});
    }
    return found;
}

// Every picture the build stored without a band, drawn in the window that
// reads its level, from the build's file and from the whole picture put
// back: the same pixels.
TEST(ShippedBandsTest, EveryPictureTheBuildCutDrawsAsTheWholePictureWould) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
    const fs::path detail = fs::path(RINGTOSS_BINARY).parent_path() / Assets::kDetailFolder;
    const std::vector<Banded> pictures = ShippedBandedPictures(detail);
    if (pictures.empty()) GTEST_SKIP() << "the build made no detail levels with a cut in " << detail;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path whole = fs::temp_directory_path() / ("shipped-bands-" + std::to_string(::getpid()));
    Assets::SetRoot(RINGTOSS_ASSETS_DIR);
    struct Draw {
        const char* what;
        float degrees;
        Vector3 position, scale;
        bool flip;
        int tolerance;  // of a channel
        int strays;     // pixels beyond it: a turned picture's outline, which SDL turns on its own
    };
    const Draw draws[] = {
        {"at its own size", 0, {0, 0, 0}, {1, 1, 1}, false, 0, 0},
        {"stretched off the grid", 0, {0.13f, 0.37f, 0}, {1.37f, 0.83f, 1}, false, 1, 0},
        {"mirrored and tinted", 0, {-0.2f, 0.1f, 0}, {0.7f, 1.1f, 1}, true, 0, 0},
        {"turned", 30, {0.1f, 0.2f, 0}, {0.9f, 0.9f, 1}, false, 1, 4},
    };
    for (int level : {1, 2}) {
        // Each level halves the 1080 x 1920 reference once more: 540 x 960 for level 1, 270 x 480
        // for level 2.
        Screen::SetSize(1080 >> level, 1920 >> level);
        Screen::ClearSafeArea();
        auto window = GameWindow::Open({1080 >> level, 1920 >> level});
        ASSERT_TRUE(window);
        auto renderer = std::make_unique<Renderer>(window);
        // Has to follow the opening of the window and renderer, since only libraries already
        // loaded can be held.
        HoldLoadedLibraries();
        if (!renderer->IsAccelerated()) GTEST_SKIP() << "no accelerated renderer: drawing with " << renderer->BackendName();
        Runtime runtime(RuntimeOptions{true, {}});
        SceneObject& eye = runtime.CreateObject("Main Camera");
        eye.SetTag(Camera::kMainCameraTag);
        eye.AddComponent<Camera>().SetOrthographicSize(9.6f);
        for (const Banded& picture : pictures) {
            if (picture.level != level) continue;
            PngReader png;
            std::string error;
            ASSERT_TRUE(png.Open(picture.file, Assets::MaxPictureSide, error)) << error;
            const PictureBand band = png.Band();
            const SurfacePtr stored = png.Decode(error);
            const SurfacePtr put = WholePicture(stored.get(), band);
            // The whole copy gets the same relative name and level as the stored file, so one
            // asset path leads to either of them by the root alone.
            const fs::path wholeFile = whole / (picture.path + "." + std::to_string(level) + ".png");
            fs::create_directories(wholeFile.parent_path());
            ASSERT_TRUE(SavePngWithBand(put.get(), {}, wholeFile));
            for (const Draw& d : draws) {
                SurfacePtr frames[2];
                for (int i = 0; i < 2; ++i) {
                    // Frame 0 comes from the whole copy and frame 1 from the build's file; the
                    // root must be set before the sprite is loaded.
                    Assets::SetDetailRoot(i == 0 ? whole : detail);
                    auto& sprite = runtime.CreateObject("Picture").AddComponent<SpriteRenderer>();
                    sprite.SetSprite(Assets::LoadSprite(picture.path));
                    sprite.GetTransform().SetPosition(d.position);
                    sprite.GetTransform().SetRotationZ(d.degrees);
                    sprite.GetTransform().SetLocalScale(d.scale);
                    sprite.SetFlipX(d.flip);
                    if (d.flip) sprite.SetColor({0.9f, 0.6f, 1.f, 0.7f});
                    renderer->Render();
                    frames[i] = renderer->ReadFrame();
                    // Clears this pass away before the next one, which asks for the same asset
                    // path and has to get it from the other root.
                    Destroy(&sprite.Object());
                    runtime.Frame();
                    Assets::ReleaseAll();
                }
                ASSERT_TRUE(frames[0] && frames[1]);
                // The count is of pixels that differ by more than the tolerance: the turned
                // picture may have up to 4 of them, the other draws none.
                EXPECT_LE(band_test::PixelsApart(*frames[0], *frames[1], d.tolerance), d.strays)
                    << picture.path << " at level " << level << ", " << d.what;
            }
        }
        Assets::SetDetailRoot({});
    }
    fs::remove_all(whole);
}

}  // namespace
