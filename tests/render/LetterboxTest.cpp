/*
 * Checks that content is scaled to fit whole and centred in an area of another shape, and that
 * points map between the two both ways.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace Engine;

namespace {

struct FitCase {
    const char* what;
    Vector2 content, area;
    Rect expected;
};

// The smaller ratio is the scale. For 540x960 in 1280x720 it is 720 / 960 = 0.75, so the content
// is 405 wide and starts at (1280 - 405) / 2 = 437.5.
const FitCase kFits[] = {
    {"same aspect, half size", {1080, 1920}, {540, 960}, {0, 0, 540, 960}},
    {"a landscape window: bars left and right", {540, 960}, {1280, 720}, {437.5f, 0, 405, 720}},
    {"a taller window: bars above and below", {540, 960}, {540, 1200}, {0, 120, 540, 960}},
    {"a larger window", {540, 960}, {1080, 1920}, {0, 0, 1080, 1920}},
};

TEST(LetterboxTest, FitsTheContentWholeAndCentred) {
    for (const FitCase& c : kFits) {
        const Letterbox fit(c.content, c.area);
        EXPECT_EQ(fit.ContentArea(), c.expected) << c.what;
    }
}

TEST(LetterboxTest, MapsAreaPointsIntoTheContentAndBack) {
    const Letterbox fit({540, 960}, {1280, 720});  // scale 0.75, content from x 437.5
    // 75 past the bar is 75 / 0.75 = 100 in the content, and 360 / 0.75 = 480.
    const Vector2 content = fit.ToContent({437.5f + 75, 360});
    EXPECT_FLOAT_EQ(content.x, 100);
    EXPECT_FLOAT_EQ(content.y, 480);
    const Vector2 back = fit.ToArea(content);
    EXPECT_FLOAT_EQ(back.x, 512.5f);
    EXPECT_FLOAT_EQ(back.y, 360);
    // A point on a bar lies outside the content.
    EXPECT_LT(fit.ToContent({10, 10}).x, 0);
}

}  // namespace
