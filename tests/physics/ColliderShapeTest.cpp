/*
 * Puts a small probe where a shape should or should not reach, runs a few fixed steps and counts
 * what the probe reports. The scaling tests run once for each entry of kShapes, whose function
 * adds the collider with its default size. The rest cover a concave outline, a resize during
 * contact and outlines that cannot be used. Changes to a collider or transform are made between
 * steps, and the Steps() that follow must show their effect.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace Engine;
using PhysicsTest::ContactRecorder;

namespace {

using ColliderShapeTest = PhysicsTest::PhysicsFixture;

// Every shape in its default size reaches about half a unit from its centre.
struct ShapeCase {
    const char* name;
    void (*add)(SceneObject& object);
};
const ShapeCase kShapes[] = {
    {"box", [](SceneObject& o) { o.AddComponent<BoxCollider2D>(); }},
    {"circle", [](SceneObject& o) { o.AddComponent<CircleCollider2D>(); }},
    {"polygon", [](SceneObject& o) { o.AddComponent<PolygonCollider2D>(); }},
    {"edge", [](SceneObject& o) { o.AddComponent<EdgeCollider2D>(); }},
};

class ScaledShapeTest : public ColliderShapeTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // A shape on a child of an object scaled by `scale`; does it reach a probe 1.5 units right?
    bool ReachesProbe(float scale, float y) {
        // The scale sits on the parent and the collider on its unscaled child, so a hit shows that
        // the scale was inherited. Objects of an earlier call stay in the world, so each call in a
        // test needs a y far from the others.
        SceneObject& holder = Object("holder", {0, y});
        holder.GetTransform().SetLocalScale({scale, scale, 1});
        SceneObject& shape = holder.CreateChild("shape");
        GetParam().add(shape);
        // The probe's radius is 0.1, so its left edge is at 1.4: beyond a shape reaching 0.5, but
        // inside one scaled by 4, which reaches 2.
        ContactRecorder& probe = Probe({1.5f, y});
        Steps(3);
        return probe.Reports() > 0;
    }
};

TEST_P(ScaledShapeTest, FollowsTheLossyScaleOfItsObject) {
    EXPECT_FALSE(ReachesProbe(1, 0));
    EXPECT_TRUE(ReachesProbe(4, 10));
}

TEST_P(ScaledShapeTest, GrowsWhenItsObjectIsScaledAtRunTime) {
    SceneObject& shape = Object("shape", {0, 0});
    GetParam().add(shape);
    ContactRecorder& probe = Probe({1.5f, 0});
    Steps(3);
    ASSERT_EQ(probe.Reports(), 0);
    shape.GetTransform().SetLocalScale({4, 4, 1});
    Steps(3);
    EXPECT_EQ(probe.Reports(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScaledShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderShapeTest, ConcavePolygonLeavesItsNotchOpen) {
    // An L: the square (1..2, 1..2) is the notch, outside the shape.
    SceneObject& l = Object("l", {0, 0});
    // The notch probe covers 1.5 to 1.7 on both axes, inside the outline's bounding box but clear
    // of the L itself.
    l.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    ContactRecorder& inNotch = Probe({1.6f, 1.6f});
    ContactRecorder& inArm = Probe({1.6f, 0.5f});
    ContactRecorder& inOtherArm = Probe({0.5f, 1.6f});
    Steps(3);
    EXPECT_EQ(inNotch.Reports(), 0);
    EXPECT_EQ(inArm.Reports(), 1);
    EXPECT_EQ(inOtherArm.Reports(), 1);
}

TEST_F(ColliderShapeTest, ResizingATouchingColliderDoesNotReportItAgain) {
    SceneObject& box = Object("box", {0, 0});
    auto& collider = box.AddComponent<BoxCollider2D>();
    collider.SetIsTrigger(true);
    ContactRecorder& probe = Probe({0, 0});
    Steps(3);
    collider.SetSize({2, 2});
    // The box now spans -0.8 to 1.2 in x and still covers the probe, so contact is unbroken and
    // the count must stay at 1.
    collider.SetOffset({0.2f, 0});
    Steps(3);
    EXPECT_EQ(probe.Reports(), 1);
}

TEST_F(ColliderShapeTest, UnusableShapeIsLoggedOnceAndTouchesNothing) {
    LogCapture log;
    SceneObject& flat = Object("flat", {0, 0});
    auto& box = flat.AddComponent<BoxCollider2D>();
    box.SetSize({0, 1});
    auto& crossed = Object("crossed", {0, 0}).AddComponent<PolygonCollider2D>();
    crossed.SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});  // a bow tie crosses itself
    // This point lies in the left half of the bow tie and within the reach of the box once it has
    // a width, so silence comes from the shapes being unusable.
    ContactRecorder& probe = Probe({0.4f, 0.5f});
    Steps(3);
    box.SetOffset({0.1f, 0});  // still flat: no second message
    Steps(3);
    EXPECT_EQ(probe.Reports(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"flat\" has no usable shape"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"crossed\" has no usable shape"), 1);

    box.SetSize({1, 1});  // fixed, it works
    Steps(3);
    // The list holds just "flat", so the crossed polygon still touches nothing.
    EXPECT_EQ(probe.triggeredBy, std::vector<std::string>{"flat"});
}

}  // namespace
