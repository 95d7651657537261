// An object's world pose comes from one walk up its parents; it must give the
// very floats that placing it level by level gives (a picture one bit off
// would move a pixel), and follow a change of any ancestor at once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// A pose relative to the level above, the rotation in degrees about z. The first level of a chain
// has no parent, so its values are already world values.
struct Level {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

// Each level placed inside the one above it, from the root down.
WorldPose PlaceLevelByLevel(const std::vector<Level>& chain) {
    // Needs at least one level, as the root is read without a check.
    WorldPose pose{chain[0].position, chain[0].rotation, chain[0].scale};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Level& l = chain[i];
        // Position comes first in each round because it needs the parent's rotation and scale,
        // which the lines further down overwrite with this level's own.
        const float radians = pose.rotationZ * kDegToRad;
        // The offset is scaled on the parent's axes and only then turned. Under a root at (1, 2)
        // turned 10 degrees at scale 1, a child at (3, 0) lands at (1 + 3 cos 10, 2 + 3 sin 10),
        // about (3.954, 2.521).
        const float sx = l.position.x * pose.scale.x, sy = l.position.y * pose.scale.y;
        const float c = std::cos(radians), s = std::sin(radians);
        pose.position = {pose.position.x + sx * c - sy * s, pose.position.y + sx * s + sy * c,
                         pose.position.z + l.position.z * pose.scale.z};
        // Degrees add up without being wrapped to one turn: the six-level chain below ends at
        // 676.25.
        pose.rotationZ += l.rotation;
        pose.scale = {pose.scale.x * l.scale.x, pose.scale.y * l.scale.y, pose.scale.z * l.scale.z};
    }
    return pose;
}

// Exact comparison on purpose: a tolerance would hide the one-bit differences these tests look
// for.
void ExpectSame(const WorldPose& got, const WorldPose& want) {
    EXPECT_EQ(got.position, want.position);
    EXPECT_EQ(got.rotationZ, want.rotationZ);
    EXPECT_EQ(got.scale, want.scale);
}

class WorldPoseTest : public ::testing::Test {
protected:
    Runtime runtime;

    // Creates one object per level, each the child of the one before, so objects[i] carries
    // chain[i] and the last entry is the leaf. The chain must not be empty, since a root is made
    // in any case.
    std::vector<SceneObject*> Build(const std::vector<Level>& chain) {
        std::vector<SceneObject*> objects{&CreateObject("root")};
        for (std::size_t i = 1; i < chain.size(); ++i) objects.push_back(&objects.back()->CreateChild("level"));
        for (std::size_t i = 0; i < chain.size(); ++i) {
            Transform& t = objects[i]->GetTransform();
            t.SetLocalPosition(chain[i].position);
            t.SetLocalRotationZ(chain[i].rotation);
            t.SetLocalScale(chain[i].scale);
        }
        return objects;
    }
};

TEST_F(WorldPoseTest, MatchesPlacingEachLevelInTheOneAbove) {
    const std::vector<std::vector<Level>> chains = {
        {{{1.5f, -2.f, 0.f}, 17.f, {1, 1, 1}}},
        {{{0.3f, 0.7f, 1.f}, 33.3f, {1.1f, 0.9f, 1.f}}, {{2.f, -1.f, 0.5f}, -71.f, {0.5f, 2.f, 1.f}}},
        // deep, turned past a whole turn, mirrored, and one level squashed flat
        {{{-4.f, 3.f, 0.f}, 190.f, {-1.f, 1.f, 1.f}},
         {{0.25f, 0.5f, 0.f}, 95.5f, {1.3f, 1.3f, 1.f}},
         {{1.f, 1.f, 2.f}, 400.f, {0.7f, -0.6f, 1.f}},
         {{-0.1f, 0.9f, 0.f}, -12.25f, {1.f, 0.f, 1.f}},
         {{3.f, -2.f, 0.f}, 3.f, {2.f, 2.f, 2.f}},
         {{0.01f, 0.02f, 0.f}, 0.f, {1.f, 1.f, 1.f}}},
    };
    for (const auto& chain : chains) {
        // The chains have 1, 2 and 6 levels, so the length alone tells which one failed.
        SCOPED_TRACE(chain.size());
        const std::vector<SceneObject*> objects = Build(chain);
        const Transform& leaf = objects.back()->GetTransform();
        const WorldPose want = PlaceLevelByLevel(chain);
        ExpectSame(leaf.World(), want);
        // The single getters and TransformPoint must agree with the whole pose to the bit as well.
        EXPECT_EQ(leaf.Position(), want.position);
        EXPECT_EQ(leaf.RotationZ(), want.rotationZ);
        EXPECT_EQ(leaf.LossyScale(), want.scale);
        EXPECT_EQ(leaf.TransformPoint({0.5f, -0.25f, 1.f}), want.Apply({0.5f, -0.25f, 1.f}));
    }
}

TEST(CosSinTest, AnUnturnedAngleGivesWhatLibmGivesSignIncluded) {
    // Minus zero equals zero under EXPECT_EQ, so only the signbit check below tells a sine of -0
    // from one of 0.
    for (const float radians : {0.f, -0.f, 1e-30f, -1e-30f, 0.5f, -3.f, 100.f}) {
        const CosSin got = CosSinOf(radians);
        EXPECT_EQ(got.c, std::cos(radians)) << radians;
        EXPECT_EQ(got.s, std::sin(radians)) << radians;
        EXPECT_EQ(std::signbit(got.s), std::signbit(std::sin(radians))) << radians;
    }
}

TEST_F(WorldPoseTest, FollowsAChangeOfAnyAncestorAtOnce) {
    std::vector<Level> chain = {{{1, 2, 0}, 10, {1, 1, 1}}, {{3, 0, 0}, 20, {2, 2, 1}}, {{1, 1, 0}, 30, {1, 1, 1}}};
    const std::vector<SceneObject*> objects = Build(chain);
    const Transform& leaf = objects.back()->GetTransform();
    (void)leaf.World();
    // The world pose has been read once by now, so a result kept from that read and not renewed
    // would fail here. The chain is changed along with the object, to keep the expected pose in
    // step.
    chain[0].rotation = -45;
    objects[0]->GetTransform().SetLocalRotationZ(-45);
    ExpectSame(leaf.World(), PlaceLevelByLevel(chain));
    // The middle level's scale moves the leaf too: its offset (1, 1) becomes (0.5, 3) before it is
    // turned by -45 + 20 = -25 degrees.
    chain[1].scale = {0.5f, 3, 1};
    objects[1]->GetTransform().SetLocalScale({0.5f, 3, 1});
    ExpectSame(leaf.World(), PlaceLevelByLevel(chain));
    // Set in the world, the leaf lands where it was put.
    objects.back()->GetTransform().SetPosition({-2, 5, 0});
    // Working back through the parents' turn and scale rounds, hence a tolerance here instead of
    // exact floats.
    const Vector3 at = leaf.World().position;
    EXPECT_NEAR(at.x, -2, 1e-4);
    EXPECT_NEAR(at.y, 5, 1e-4);
}

}  // namespace
