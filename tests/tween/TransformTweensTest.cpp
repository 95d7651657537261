/*
 * Runs move, scale and rotate tweens on real scene objects and checks where each transform lands.
 * Every test builds its tweens, steps the manager with Play and compares the result. The fixture
 * holds the only owning pointer to its object, so resetting it destroys the transform in
 * mid-tween, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

namespace {

class TransformTweensTest : public TweenFixture {
protected:
    std::shared_ptr<SceneObject> object = std::make_shared<SceneObject>("finger");
    // Initialised from `object`, so it must stay declared after it, and it dangles once `object`
    // is reset.
    Transform& transform = object->GetTransform();
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceOnOneAxisOrAll) {
    auto parent = std::make_shared<SceneObject>("guide");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    Transform& child = parent->CreateChild("arrow").GetTransform();
    TransformTweens::Move(child, {11, 2, 0}, 1.f).SetEase(Ease::Linear);
    TransformTweens::MoveLocal(transform, {4, 4, 4}, 1.f).SetEase(Ease::Linear);
    Play(1.f);
    // The parent sits at x 10, so world x 11 means local x 1.
    EXPECT_EQ((Vector3{11, 2, 0}), child.Position());
    EXPECT_EQ((Vector3{1, 2, 0}), child.LocalPosition());
    EXPECT_EQ((Vector3{4, 4, 4}), transform.LocalPosition());

    // Two one-axis moves run together, each leaving the other axis alone.
    TransformTweens::MoveLocalY(transform, 7.5f, 1.f).SetRelative();
    // Relative moves add to the start: x 4 + 0.2, y 4 + 7.5. The z move is absolute and ends at 0.
    TransformTweens::MoveLocalX(transform, 0.2f, 1.f).SetRelative().SetEase(Ease::Linear);
    TransformTweens::MoveLocalZ(transform, 0, 1.f);
    TransformTweens::MoveX(child, 20, 1.f);
    Play(1.f);
    EXPECT_EQ((Vector3{4.2f, 11.5f, 0}), transform.LocalPosition());
    EXPECT_EQ(20.f, child.Position().x);
    EXPECT_EQ(2.f, child.Position().y);
}

TEST_F(TransformTweensTest, ScalesAndTurns) {
    TransformTweens::Scale(transform, 1.3f, 0.25f);
    TransformTweens::RotateZ(transform, 30, 0.5f).SetRelative();
    Play(0.25f);
    EXPECT_EQ((Vector3{1.3f, 1.3f, 1.3f}), transform.LocalScale());
    Play(0.25f);
    EXPECT_EQ(30.f, transform.LocalRotationZ());

    transform.SetLocalRotationZ(350);
    // The short way from 350 to 10 is 20 degrees up to 370, so halfway is 360, not 180.
    TransformTweens::RotateZ(transform, 10, 1.f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_NEAR(360.f, transform.LocalRotationZ(), 1e-3f);
}

TEST_F(TransformTweensTest, StopWhenTheirObjectIsDestroyed) {
    int kills = 0;
    auto swell = Sequence::Create();
    swell.Append(TransformTweens::Scale(transform, 2, 1.f)).OnKill([&] { ++kills; });
    auto move = TransformTweens::MoveLocal(transform, {5, 5, 0}, 1.f).OnKill([&] { ++kills; });
    Play(0.5f);
    object.reset();  // a write into the freed transform would show up under the address sanitizer
    Play(0.5f);
    // One kill comes from the sequence, the other from the lone move.
    EXPECT_EQ(2, kills);
    EXPECT_FALSE(swell.IsActive());
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
