#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace MainGame {

// One lane of the field: its plank picture (of the player's background
// skin), the solid collider the ring lands on, the marker that gives its
// height for targeting, and an optional bobbing. Its object carries the tag
// "Lane", which the ring's side sensors look for.
class Lane : public Engine::Component {
public:
    enum class HeightType : int { Low = 0, Middle = 1, High = 2 };

    static constexpr const char* LaneMasterPathPrefix = "Data/LaneMaster_";
    // Bobbing lanes move by BobAmplitude * sin(BobAngularSpeed * t), all in step.
    static constexpr float BobAmplitude = 0.5f;
    static constexpr float BobAngularSpeed = 2.f;

    // Editor-set.
    HeightType type = HeightType::Low;
    Engine::Ref<Engine::SceneObject> laneTrigger;      // the targeting point
    Engine::Ref<Engine::SceneObject> prizeEntryPoint;  // its x is where the first prize stands

    int Index() const { return index; }
    Engine::SpriteRenderer* MySprite() const { return mySprite.Get(); }
    Engine::Collider2D* MyCollider() const { return myCollider.Get(); }
    Engine::Vector3 DefaultPos() const { return defaultPos; }
    bool IsMove() const { return isMove; }
    HeightType Type() const { return type; }
    // The world position of the lane's trigger marker.
    Engine::Vector3 TriggerPos() const;

    // Takes the lane's place in the field and its rest position; collider off.
    void Initialize(int index);
    void Refresh() { SetColliderEnabled(false); }
    void SetColliderEnabled(bool isEnabled);
    // Only the target lane's collider is on.
    void Activate(int targetLaneIndex) { SetColliderEnabled(targetLaneIndex == index); }
    // The entry marker's world x at the lane's own world y and z.
    Engine::Vector3 GetPrizeEntryPoint() const;
    void ChangeMoveEnabled(bool isEnabled) { isMove = isEnabled; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ApplyLaneSprite();

    int index = -1;
    Engine::Ref<Engine::SpriteRenderer> mySprite;
    Engine::Ref<Engine::Collider2D> myCollider;
    Engine::Vector3 defaultPos;
    bool isMove = false;
};

}  // namespace MainGame
