#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

// An object's place in the world, all three parts worked out in one walk.
struct WorldPose {
    Vector3 position;
    float rotationZ = 0;  // degrees
    Vector3 scale{1, 1, 1};

    Vector3 Apply(Vector3 local) const;  // local -> world
};

// Position, z rotation and scale of an object, local to its parent. World
// values are derived through the parent chain (2D: rotation about z only).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return owner_; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;  // world
    void SetPosition(Vector3 world);
    float RotationZ() const;   // world, degrees
    void SetRotationZ(float degrees);
    Vector3 LossyScale() const;
    // Position, rotation and lossy scale at once: one step per ancestor, where
    // asking for each alone walks the chain again at every level.
    WorldPose World() const;

    Vector3 TransformPoint(Vector3 local) const;         // local -> world
    Vector3 InverseTransformPoint(Vector3 world) const;  // world -> local

    // Bumped on every change of this transform or an ancestor, so followers
    // (physics bodies) can tell that they were moved by hand.
    unsigned Version() const;
    // This transform's own changes only, without the walk up its parents.
    unsigned OwnVersion() const { return version_; }

    // A canvas lays this transform out: from now on its changes move LayoutVersion.
    void WatchForLayout() { isLaidOut_ = true; }
    // Moved by every change of a transform a canvas lays out and of anything
    // else a layout is worked out from (NoteLayoutChange: rectangles, groups),
    // so a canvas that sees it unmoved can keep its layout without asking each
    // object whether it changed.
    static std::uint64_t LayoutVersion() { return layoutVersion_; }
    static void NoteLayoutChange() { ++layoutVersion_; }

private:
    void Touch();
    static inline std::uint64_t layoutVersion_ = 0;
    SceneObject& owner_;
    Vector3 localPosition_{};
    float localRotationZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    unsigned version_ = 0;
    bool isLaidOut_ = false;
};

}  // namespace Engine
