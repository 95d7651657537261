/*
 * Checks the two components that fit the game to a screen. SafeCanvasRoot turns the safe area into
 * anchors for its root, and AspectNormalizer enlarges the camera's orthographic size on screens
 * narrower than 9:16. The canvas test keeps one object through several screens, while the camera
 * test builds a new scene for each size.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/AspectNormalizer.h"
#include "game/shell/SafeCanvasRoot.h"

namespace {

class ScreenFitTest : public ShellTest::EngineTest {};

// The rectangle is x, y, width and height in pixels; the anchors are its edges divided by the
// screen's size.
struct SafeAreaCase {
    int width, height;
    Engine::Rect safeArea;
    Engine::Vector2 anchorMin, anchorMax;
};

TEST_F(ScreenFitTest, TheCanvasRootFollowsTheSafeArea) {
    // For the first case the lower edge is 132 / 2436 = 0.0542 and the upper one (132 + 2202) /
    // 2436 = 0.9581. The third is a screen on its side, with margins left, right and below.
    const SafeAreaCase kCases[] = {
        {1125, 2436, {0, 132, 1125, 2202}, {0, 0.0542f}, {1, 0.9581f}},  // notch and home bar
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},               // the whole screen
        {2436, 1125, {132, 63, 2172, 1062}, {0.0542f, 0.056f}, {0.9458f, 1}},
    };
    Engine::RectTransform* root = nullptr;
    BuildTestScene([&root](Engine::SceneObject& canvas) {
        canvas.AddComponent<Engine::Canvas>();
        auto& content = canvas.CreateChild("Content").AddComponent<Engine::RectTransform>();
        content.SetStretch();
        canvas.AddComponent<SafeCanvasRoot>().objRoot = &content;
        root = &content;
    });
    // One object through every screen: each change of the safe area is applied on the next frame.
    for (const auto& c : kCases) {
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Screen::SetSafeArea(c.safeArea);
        RunFrames(1);
        // The expected anchors are rounded to four digits, hence the tolerance.
        EXPECT_NEAR(root->AnchorMin().x, c.anchorMin.x, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(root->AnchorMin().y, c.anchorMin.y, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(root->AnchorMax().x, c.anchorMax.x, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(root->AnchorMax().y, c.anchorMax.y, 1e-4) << c.width << "x" << c.height;
    }
}

struct AspectCase {
    int width, height;
    float expectedFactor;
};

TEST_F(ScreenFitTest, TheCameraWidensOnlyOnScreensNarrowerThanNineBySixteen) {
    // The factor is height / width * 9 / 16, but at least 1: 2340 / 1080 * 9 / 16 = 1.21875, while
    // 2048 / 1536 * 9 / 16 = 0.75 is held at 1.
    const AspectCase kCases[] = {
        {1080, 1920, 1.f},      // 9:16 exactly
        {1080, 2340, 1.21875f},  // 19.5:9
        {1125, 2436, 1.218f},    // 2436 / 1125 * 9 / 16
        {1536, 2048, 1.f},      // a 3:4 tablet is wider
    };
    for (const auto& c : kCases) {
        // The size has to be set before the scene is built. A new camera each time starts from 9.6
        // again, so the factors of earlier cases do not add up.
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Camera* camera = nullptr;
        BuildTestScene([&camera](Engine::SceneObject& root) {
            camera = &root.AddComponent<Engine::Camera>();
            camera->SetOrthographicSize(9.6f);
            root.AddComponent<AspectNormalizer>();
        });
        EXPECT_NEAR(camera->OrthographicSize(), 9.6f * c.expectedFactor, 1e-4) << c.width << "x" << c.height;
    }
}

}  // namespace
