/*
 * Checks the easing functions: their end values, some points on the way, clamping, and the lookup
 * by name. ParseEase turns a name into an Ease, and ApplyEase bends a progress between 0 and 1
 * with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

const char* const kEaseNames[] = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",      "InOutQuad", "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",   "InOutQuart", "InQuint",      "OutQuint",  "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",     "OutCirc",    "InOutCirc",    "InBack",    "OutBack",
    "InOutBack", "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",    "InOutBounce",
};

TEST(Ease, EveryNamedEaseGoesFromZeroAtZeroToOneAtOne) {
    LogCapture log;
    for (const char* name : kEaseNames) {
        SCOPED_TRACE(name);
        const Ease ease = ParseEase(name);
        EXPECT_EQ(0.f, ApplyEase(ease, 0));
        EXPECT_EQ(1.f, ApplyEase(ease, 1));
        // Just inside the ends the curve is already close to them: no jump at either end.
        EXPECT_NEAR(0.f, ApplyEase(ease, 1e-4f), 0.02f);
        // The Circ curves are the steepest at an end: InCirc is about 0.014 short of 1 at this
        // distance, which the tolerance has to allow.
        EXPECT_NEAR(1.f, ApplyEase(ease, 1 - 1e-4f), 0.02f);
    }
    // An unknown name falls back to OutQuad, which would pass the checks above as well, so only
    // the absence of errors shows that each name was recognised.
    EXPECT_EQ(0, log.Count(LogLevel::Error));
}

TEST(Ease, NamedEasesHaveTheirShapes) {
    struct Case { Ease ease; float t; float expected; };
    // An Out shape is its In shape turned about the middle: OutCubic at 0.5 is 1 - 0.5^3 = 0.875.
    const Case kCases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots
    };
    for (const auto& c : kCases) EXPECT_NEAR(c.expected, ApplyEase(c.ease, c.t), 1e-5f) << static_cast<int>(c.ease);
}

TEST(Ease, ProgressOutsideZeroToOneIsClamped) {
    // The Back curves swing outside 0 to 1, and their formulas run far off beyond the ends, so
    // these values come out exact only if the progress is clamped first.
    EXPECT_EQ(0.f, ApplyEase(Ease::OutBack, -0.5f));
    EXPECT_EQ(1.f, ApplyEase(Ease::InBack, 3.f));
}

TEST(Ease, AnUnknownNameIsLoggedAndGivesOutQuad) {
    LogCapture log;
    EXPECT_EQ(Ease::OutQuad, ParseEase("OutQaud"));
    EXPECT_EQ(Ease::OutQuad, ParseEase(""));
    EXPECT_EQ(2, log.Count(LogLevel::Error, "unknown ease"));
}

}  // namespace
