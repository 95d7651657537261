#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../game/ScreenCapture.h"
#include "HeadlessSession.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiQuery.h"

namespace {

// The banner strip's ink, which continues the card's outline to the screen's edges.
constexpr GameTest::Pixel kInk{0x2a, 0x1f, 0x3d, 255};

std::vector<std::string> DeviceNames() {
    std::vector<std::string> names;
    std::stringstream list(Engine::Screen::DeviceNames());
    for (std::string name; std::getline(list >> std::ws, name, ',');) names.push_back(name);
    return names;
}

struct ScreenCase {
    const char* scene;
    int frame;
};
// The title (under the day's login bonus) and the play, once the fades are done.
const ScreenCase kScreens[] = {{"Title", 120}, {"MainGame", 120}};

void ExpectBannerAcross(const std::string& file, const std::string& screen) {
    const GameTest::ScreenCapture shot(file);
    ASSERT_TRUE(shot.IsValid()) << file;
    // Low in the banner, at both edges: the card's outline on a reference-wide screen, the strip on wider ones.
    const int y = shot.Height() - shot.Height() / 40;
    for (const int x : {1, shot.Width() - 2})
        EXPECT_TRUE(shot.At(x, y).IsNear(kInk, 3)) << screen << ": no banner at x " << x << " of " << shot.Width();
}

// A play on this device's screen that scores, then misses five times: the
// swipes start at the waiting ring and reach each shelf's middle prize.
std::string ToTheResult(const Engine::Screen::DeviceProfile& device) {
    const float pixelsPerUnit = std::min(device.height / 19.2f, device.width / 10.8f);
    const float ringX = device.width / 2.f, ringY = device.height / 2.f + 6.4f * pixelsPerUnit;
    const auto swipe = [&](float upReferencePixels, int frames) {
        return "+150 swipe " + std::to_string(ringX) + " " + std::to_string(ringY) + " " + std::to_string(ringX) + " " +
               std::to_string(ringY - upReferencePixels * pixelsPerUnit / 100) + " " + std::to_string(frames) + "\n";
    };
    std::string script = "wait-scene MainGame\n" + swipe(300, 6) + swipe(600, 12) + swipe(1000, 6);
    for (int i = 0; i < 5; ++i) script += swipe(100, 12);
    return script + "wait btnContinue\n+30 quit\n";
}

class DeviceScreensTest : public ::testing::TestWithParam<std::string> {};

// On every device the house-ad banner runs from the left edge of the screen to the right one.
TEST_P(DeviceScreensTest, TheBannerIsAsWideAsTheScreen) {
    const TestFolders::Folder folder("device-screens");
    for (const ScreenCase& c : kScreens) {
        const std::string file = (folder / (std::string(c.scene) + ".png")).string();
        const AppTest::SessionResult run = AppTest::RunSession(
            {"--device", GetParam(), "--seed", "7", "--scene", c.scene, "--frames", std::to_string(c.frame + 2),
             "--screenshot", std::to_string(c.frame) + ":" + file});
        ASSERT_EQ(run.exitCode, 0) << run.LogText();
        ExpectBannerAcross(file, c.scene);
    }
    const auto device = Engine::Screen::FindDevice(GetParam());
    ASSERT_TRUE(device);
    AppTest::HeadlessSession session({"--device", GetParam(), "--seed", "7", "--scene", "MainGame"}, ToTheResult(*device));
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(session.RunUntil([] { return Engine::UiQuery::IsReachable("btnContinue"); }, 6000));
    const std::string file = (folder / "result.png").string();
    session.GetApp().GetRuntime().CaptureFrame(file);
    session.Frame();
    ExpectBannerAcross(file, "Result");
    EXPECT_EQ(session.Finish().exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceScreensTest, ::testing::ValuesIn(DeviceNames()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

}  // namespace
