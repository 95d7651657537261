#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/ScreenCapture.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/Prize.h"

namespace {

// The reference screen shows the 1440 x 2400 stall picture from this corner on.
constexpr int kPictureLeft = 180, kPictureTop = 240;
// The back shelf's prizes at the left post and its tied-back curtain, on screen.
constexpr int kBoxLeft = 0, kBoxRight = 300, kBoxTop = 640, kBoxBottom = 840;
constexpr float kPrizeAtPostX = -4.4f;

class StallFrontTest : public GameTest::GameFixture {
protected:
    GameTest::ScreenCapture Capture(const std::string& name) {
        const std::string file = (Folder() / (name + ".png")).string();
        bool isDrawn = false;
        Runtime().CaptureFrame(file, [&isDrawn](bool ok) { isDrawn = ok; });
        RunFrames(1);
        EXPECT_TRUE(isDrawn);
        return GameTest::ScreenCapture(file);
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
    const GameTest::ScreenCapture without = Capture("without");
    ShowOnlyOnePrizeAt(backPrize, kPrizeAtPostX);
    const GameTest::ScreenCapture with = Capture("with");
    const GameTest::ScreenCapture front(std::string(RINGTOSS_ASSETS_DIR) + "/Background/1001_front.png");
    ASSERT_TRUE(without.IsValid() && with.IsValid() && front.IsValid());

    int covered = 0, changedCovered = 0, changedElsewhere = 0;
    for (int y = kBoxTop; y < kBoxBottom; y += 2)
        for (int x = kBoxLeft; x < kBoxRight; x += 2) {
            const GameTest::Pixel before = without.At(x, y), after = with.At(x, y);
            const bool isChanged = !after.IsNear(before, 0) || after.a != before.a;
            if (front.At(x + kPictureLeft, y + kPictureTop).a == 255) {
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
