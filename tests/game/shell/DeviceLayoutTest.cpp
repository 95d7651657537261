#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/ScreenCapture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/main_game/MainGameConstants.h"
#include "game/title/PresentButton.h"

namespace {

// Every profile --help lists.
std::vector<Engine::Screen::DeviceProfile> Profiles() {
    std::vector<Engine::Screen::DeviceProfile> profiles;
    std::stringstream names(Engine::Screen::DeviceNames());
    for (std::string name; std::getline(names >> std::ws, name, ',');)
        if (auto profile = Engine::Screen::FindDevice(name)) profiles.push_back(*profile);
    return profiles;
}

// The stall's posts in world units (the pictures' posts at x 150-246 and
// 1194-1290 of 1440, from the awning down to the counter), a little inside
// their outlines.
constexpr float kPostInner = 4.8f, kPostOuter = 5.65f, kPostTop = 5.5f, kPostBottom = -8.5f;
// A prize picture's half width.
constexpr float kPrizeHalfWidth = 0.8f;

class DeviceLayoutTest : public GameTest::GameFixture, public ::testing::WithParamInterface<Engine::Screen::DeviceProfile> {
protected:
    void SetUp() override {
        const Engine::Screen::DeviceProfile& device = GetParam();
        Engine::Screen::SetSize(device.width, device.height);
        Engine::Screen::SetSafeArea(device.safeArea);
        RestartEngine();
    }
    GameTest::ScreenCapture Capture(const std::string& name) {
        const std::string file = (Folder() / (name + ".png")).string();
        Runtime().CaptureFrame(file);
        RunFrames(1);
        return GameTest::ScreenCapture(file);
    }
    // The screen pixels of both posts that no sprite or UI of the screen may cover.
    static std::vector<SDL_Point> PostPixels() {
        const Engine::Camera& camera = *Engine::Camera::Main();
        std::vector<SDL_Point> points;
        for (const float side : {-1.f, 1.f})
            for (float y = kPostBottom; y <= kPostTop; y += 0.1f)
                for (float x = kPostInner; x <= kPostOuter; x += 0.1f) {
                    const Engine::Vector2 at = camera.WorldToScreenPoint({side * x, y, 0});
                    if (at.x >= 0 && at.x < Engine::Screen::Width() && at.y >= 0 && at.y < Engine::Screen::Height())
                        points.push_back({static_cast<int>(at.x), static_cast<int>(at.y)});
                }
        return points;
    }
};

// With the taken present and its countdown shown and hidden, every pixel of
// the posts is the same.
TEST_P(DeviceLayoutTest, ThePresentAndItsCountdownStayClearOfThePosts) {
    BootGame("Title");
    ASSERT_TRUE(WaitReachable("btnClose"));
    Tap("btnClose");  // the day's login bonus
    ASSERT_TRUE(WaitReachable("btnPresent"));
    Tap("btnPresent");  // taken: the countdown to the next one shows under it
    Seconds(1);
    const GameTest::ScreenCapture shown = Capture("title");
    Title::PresentButton* present = Engine::FindObjectOfType<Title::PresentButton>();
    ASSERT_NE(present, nullptr);
    present->Object().SetActive(false);
    const GameTest::ScreenCapture hidden = Capture("title-without-present");
    ASSERT_TRUE(shown.IsValid() && hidden.IsValid());

    int covered = 0;
    const std::vector<SDL_Point> posts = PostPixels();
    for (const SDL_Point& p : posts) covered += !shown.At(p.x, p.y).IsNear(hidden.At(p.x, p.y), 0);
    EXPECT_GT(posts.size(), 100u);
    EXPECT_EQ(covered, 0) << "pixels of the posts under the present or its countdown";
}

TEST_P(DeviceLayoutTest, PrizesJumpToTheOtherSideOnlyOutsideTheView) {
    BootGame("MainGame");
    RunUntil([] { return Engine::Camera::Main() != nullptr; });
    const Engine::Camera& camera = *Engine::Camera::Main();
    const float viewRight = camera.ViewportToWorldPoint({1, 0}).x;
    const float viewLeft = camera.ViewportToWorldPoint({0, 0}).x;
    EXPECT_LT(viewRight + kPrizeHalfWidth, MainGame::MainGameConstants::PrizeWrapBound);
    EXPECT_GT(viewLeft - kPrizeHalfWidth, -MainGame::MainGameConstants::PrizeWrapBound);
}

INSTANTIATE_TEST_SUITE_P(Profiles, DeviceLayoutTest, ::testing::ValuesIn(Profiles()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

}  // namespace
