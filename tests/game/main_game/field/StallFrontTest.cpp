#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Prize.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr LoadRgba(const std::string& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

Uint8 AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
}

// The reference screen shows the 1440 x 2400 stall picture from this corner on.
constexpr int kPictureLeft = 180, kPictureTop = 240;
// The back shelf's prizes at the left post and its tied-back curtain, on screen.
constexpr int kBoxLeft = 0, kBoxRight = 300, kBoxTop = 640, kBoxBottom = 840;
constexpr float kPrizeAtPostX = -4.4f;

class StallFrontTest : public GameTest::GameFixture {
protected:
    SurfacePtr Capture(const std::string& name) {
        const std::string file = (Folder() / (name + ".png")).string();
        bool isDrawn = false;
        Runtime().CaptureFrame(file, [&isDrawn](bool ok) { isDrawn = ok; });
        RunFrames(1);
        EXPECT_TRUE(isDrawn);
        return LoadRgba(file);
    }
    void ShowOnlyOnePrizeAt(MainGame::Prize* shown, float x) {
        for (MainGame::Prize* prize : Runtime().FindObjectsOfType<MainGame::Prize>())
            prize->Object().SetActive(prize == shown);
        if (!shown) return;
        shown->Object().SetActive(true);  // an inactive prize is not found above
        const Engine::Vector3 at = shown->GetTransform().Position();
        shown->GetTransform().SetPosition({x, at.y, at.z});
    }
};

// A back-shelf prize slid under the left post and its curtain leaves every
// pixel the stall's front picture covers as it was, and shows elsewhere.
TEST_F(StallFrontTest, APrizePassingThePostIsDrawnBehindIt) {
    BootGame("MainGame");
    Seconds(2);
    MainGame::Prize* backPrize = nullptr;
    for (MainGame::Prize* prize : Runtime().FindObjectsOfType<MainGame::Prize>())
        if (prize->LaneIndex() == 2) backPrize = prize;
    ASSERT_NE(backPrize, nullptr);

    ShowOnlyOnePrizeAt(nullptr, 0);
    const SurfacePtr without = Capture("without");
    ShowOnlyOnePrizeAt(backPrize, kPrizeAtPostX);
    const SurfacePtr with = Capture("with");
    const SurfacePtr front = LoadRgba(std::string(RINGTOSS_ASSETS_DIR) + "/Background/1001_front.png");
    ASSERT_TRUE(without && with && front);

    int covered = 0, changedCovered = 0, changedElsewhere = 0;
    for (int y = kBoxTop; y < kBoxBottom; y += 2)
        for (int x = kBoxLeft; x < kBoxRight; x += 2) {
            const bool isChanged = PixelAt(*with, x, y) != PixelAt(*without, x, y);
            if (AlphaAt(*front, x + kPictureLeft, y + kPictureTop) == 255) {
                ++covered;
                changedCovered += isChanged;
            } else {
                changedElsewhere += isChanged;
            }
        }
    EXPECT_GT(covered, 1000);
    EXPECT_EQ(changedCovered, 0) << "of " << covered << " pixels of the post and the curtain";
    EXPECT_GT(changedElsewhere, 500) << "the prize is not on screen";
}

}  // namespace
