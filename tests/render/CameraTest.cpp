/*
 * Checks how an orthographic camera converts points between world units, screen pixels and the 0
 * to 1 viewport, which camera counts as the main one, and how a bad size is refused. The
 * parameterised suite runs one body over a table of cases, forwards and then backwards. The other
 * suite builds its cameras with the helpers of RenderFixture.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

struct ConversionCase {
    const char* name;
    int screenWidth, screenHeight;
    float orthographicSize;
    Vector3 cameraPosition;
    Vector3 world;
    Vector2 screen;    // pixels, y down
    Vector2 viewport;  // 0..1, y up
};

// Pixels per unit are the screen height over twice the orthographic size. On the small window that
// is 960 / 10 = 96, so a point 2 units right of the camera lands at 270 + 192 = 462 pixels, which
// is 462 / 540 = 0.8555556 of the width.
const ConversionCase kConversions[] = {
    {"centre of a 9:16 screen", 1080, 1920, 9.6f, {0, 0, -10}, {0, 0, 0}, {540, 960}, {0.5f, 0.5f}},
    {"upper-right corner", 1080, 1920, 9.6f, {0, 0, -10}, {5.4f, 9.6f, 0}, {1080, 0}, {1, 1}},
    {"lower-left corner", 1080, 1920, 9.6f, {0, 0, -10}, {-5.4f, -9.6f, 0}, {0, 1920}, {0, 0}},
    {"a tall phone with a widened camera", 1080, 2340, 11.7f, {0, 0, -10}, {0, 11.7f, 0}, {540, 0}, {0.5f, 1}},
    {"a moved camera on a small window", 540, 960, 5.f, {2, -3, -10}, {4, -3, 0}, {462, 480}, {0.8555556f, 0.5f}},
    {"half a screen below the bottom", 540, 960, 5.f, {2, -3, -10}, {2, -13, 0}, {270, 1440}, {0.5f, -0.5f}},
    {"a tablet, camera raised", 1536, 2048, 10.f, {0, 1, -10}, {-7.5f, 11, 0}, {0, 0}, {0, 1}},
};

class CameraConversionTest : public ::testing::TestWithParam<ConversionCase> {
protected:
    // The runtime member is built before this body runs, so the size is set with the runtime up,
    // and before the test adds its camera.
    CameraConversionTest() { Screen::SetSize(GetParam().screenWidth, GetParam().screenHeight); }
    Runtime runtime{RuntimeOptions{true, {}}};
};

TEST_P(CameraConversionTest, ConvertsBetweenWorldScreenAndViewport) {
    const ConversionCase& c = GetParam();
    SceneObject& object = runtime.CreateObject("Main Camera");
    object.GetTransform().SetPosition(c.cameraPosition);
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(c.orthographicSize);

    const Vector2 screen = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    const Vector2 viewport = camera.WorldToViewportPoint(c.world);
    EXPECT_NEAR(viewport.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(viewport.y, c.viewport.y, 1e-5f);

    // The way back starts from the table and not from the results above, so equal errors in both
    // directions cannot cancel out.
    const Vector3 fromScreen = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(fromScreen.x, c.world.x, 1e-4f);
    EXPECT_NEAR(fromScreen.y, c.world.y, 1e-4f);
    const Vector3 fromViewport = camera.ViewportToWorldPoint(c.viewport);
    EXPECT_NEAR(fromViewport.x, c.world.x, 1e-4f);
    EXPECT_NEAR(fromViewport.y, c.world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraConversionTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants unique names, so two cases must not differ in punctuation
                             // alone.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, MainIsTheCameraTaggedMainCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& other = Create("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &other);
    // Created second, so it wins by its tag and not by its age.
    Camera& main = AddCamera(5);
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &other);
}

TEST_F(CameraTest, ANonPositiveOrthographicSizeIsRefusedWithAnError) {
    Camera& camera = AddCamera(9.6f);
    // Capturing starts after the valid size is set, so the two errors counted come from 0 and -3,
    // one for each call.
    LogCapture log;
    camera.SetOrthographicSize(0);
    camera.SetOrthographicSize(-3);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 9.6f);
    EXPECT_EQ(log.Count(LogLevel::Error, "orthographic size"), 2);
}

}  // namespace
