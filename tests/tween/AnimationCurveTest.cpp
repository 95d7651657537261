/*
 * Checks the values AnimationCurve gives between and outside its keys, and how it reads keys from
 * JSON. A key is its time, value, in tangent and out tangent, in that order, in code as in JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tween/AnimationCurve.h"

using namespace Engine;

namespace {

TEST(AnimationCurve, SegmentsAreCubicHermiteOfValuesAndTangents) {
    const AnimationCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});  // smoothstep
    const AnimationCurve scaled({{0, 10, 0, 0}, {2, 20, 0, 0}});
    struct Case { const AnimationCurve* curve; float time; float expected; };
    // Between flat tangents the curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // The scaled curve is a quarter of the way along at time 0.5, so it gives 10 + 10 x 0.15625 =
    // 11.5625.
    const Case kCases[] = {
        {&straight, 0.25f, 0.25f}, {&straight, 0.5f, 0.5f}, {&flat, 0.25f, 0.15625f},
        {&flat, 0.5f, 0.5f},       {&scaled, 1.f, 15.f},    {&scaled, 0.5f, 11.5625f},
    };
    for (const auto& c : kCases) EXPECT_NEAR(c.expected, c.curve->Evaluate(c.time), 1e-5f) << c.time;
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideItsKeys) {
    const AnimationCurve curve({{0.5f, 2, 3, 3}, {1, 4, 3, 3}});
    // The end tangents of 3 must not carry the curve on past its keys. A lone key has no segment
    // at all, so its value is the answer at 0.3 too.
    EXPECT_EQ(2.f, curve.Evaluate(-10));
    EXPECT_EQ(2.f, curve.Evaluate(0.5f));
    EXPECT_EQ(4.f, curve.Evaluate(1));
    EXPECT_EQ(4.f, curve.Evaluate(7));
    EXPECT_EQ(9.f, AnimationCurve({{0, 9, 0, 0}}).Evaluate(0.3f));
}

TEST(AnimationCurve, KeysGivenOutOfOrderAreSorted) {
    const AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(0.f, curve.Keys().front().time);
    EXPECT_NEAR(0.5f, curve.Evaluate(0.5f), 1e-6f);
}

TEST(AnimationCurve, NormalizedTimeSpansTheKeys) {
    const AnimationCurve curve({{2, 0, 1, 1}, {4, 2, 1, 1}});
    EXPECT_EQ(0.f, curve.EvaluateNormalized(0));
    // Halfway from 2 to 4 is time 3, which is 1 along a line of slope 1 that starts at value 0.
    EXPECT_NEAR(1.f, curve.EvaluateNormalized(0.5f), 1e-6f);
    EXPECT_EQ(2.f, curve.EvaluateNormalized(1));
}

TEST(AnimationCurve, ReadsKeysFromJson) {
    // Out to 1 and back to rest, as a pendulum's swing.
    const auto curve = AnimationCurve::FromJson(nlohmann::json::parse("[[0,0,0,4],[0.5,1,0,0],[1,0,-4,0]]"));
    ASSERT_EQ(3u, curve.Keys().size());
    EXPECT_EQ((Keyframe{1, 0, -4, 0}), curve.Keys()[2]);
    EXPECT_EQ(1.f, curve.Evaluate(0.5f));
    // Halfway through the first segment the values give 0.5 and the out tangent adds 0.125 x 0.5 x
    // 4 = 0.25, so the curve is at 0.75, above the straight line.
    EXPECT_GT(curve.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(0.f, curve.Evaluate(1));
}

TEST(AnimationCurve, MalformedJsonIsLoggedAndGivesALinearCurve) {
    const char* const kCases[] = {
        "{}",                           // not a list
        "[]",                           // no keys
        "[[0, 0, 0]]",                  // a key without its out tangent
        "[[0, \"a\", 0, 0]]",           // a value that is not a number
        "[[1, 0, 0, 0], [0, 1, 0, 0]]",  // out of time order
        "[[0, 0, 0, 1e300]]",           // beyond a float
    };
    for (const char* text : kCases) {
        SCOPED_TRACE(text);
        LogCapture log;
        // The texts all parse as JSON, so it is FromJson that must refuse them. Keys out of time
        // order are an error here, while the constructor sorts them.
        const auto curve = AnimationCurve::FromJson(nlohmann::json::parse(text));
        EXPECT_EQ(1, log.Count(LogLevel::Error, "AnimationCurve"));
        EXPECT_EQ(AnimationCurve::Linear().Keys(), curve.Keys());
    }
}

}  // namespace
