#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ShapeList.h"
#include "engine/scene/Component.h"

namespace Engine {

class PhysicsBody;
class Rigidbody2D;

// The base of the 2D colliders. A collider's fixtures go on the nearest
// Rigidbody2D at or above its object, placed relative to it; with none above,
// the collider gets a static body of its own that follows its object. The
// collider follows its object's lossy scale. A disabled collider (or one on an
// inactive object) makes no new contacts and no trigger entries. Its tag is
// its object's tag.
class Collider2D : public Component {
public:
    static constexpr int kLayerCount = 32;

    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; which layers meet is the world's collision matrix
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The Rigidbody2D that carries this collider; none for a collider with its own static body.
    Rigidbody2D* AttachedRigidbody() const;

protected:
    Collider2D();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds this collider's shapes, with their points mapped into the body by `frame`.
    virtual void BuildShapes(const BodyFrame& frame, ShapeList& shapes) const = 0;
    // Subclasses call this when a size, radius or point changes; it takes effect at the next step.
    void MarkShapeChanged() { isShapeDirty_ = true; }

private:
    friend class ContactReports;
    friend class PhysicsBody;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Rigidbody2D* FindRigidbody() const;
    std::optional<BodyFrame> FrameIn(const SceneObject& bodyObject) const;
    void Attach();
    void Detach();
    void Reattach();
    bool IsSimulating() const { return isSimulating_; }
    void SetSimulating(bool isSimulating);
    void Refilter();
    // Before a step; false once the collider's object is no longer below its
    // body's. The body's transform version serves a collider on its own object.
    bool FollowObject(const SceneObject& bodyObject, unsigned bodyVersion);
    void RebuildShapes();
    bool ReshapeInPlace(const ShapeList& shapes);
    void CreateFixtures(const ShapeList& shapes);
    void DestroyFixtures();
    void ForgetFixtures() { fixtures_.clear(); }

    bool isTrigger_ = false;
    Vector2 offset_;
    int layer_ = 0;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    PhysicsBody* host_ = nullptr;
    std::unique_ptr<PhysicsBody> ownBody_;
    std::vector<b2Fixture*> fixtures_;
    BodyFrame frame_;
    unsigned syncedVersion_ = 0;
    bool isShapeDirty_ = false;
    bool isSimulating_ = false;
    bool isShapeReported_ = false;  // the unusable shape was logged once
};

}  // namespace Engine
