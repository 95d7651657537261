#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace Engine {
struct Collision2D;
}

namespace Util {

// Hands the contact and trigger entries of its object's collider to one
// listener each, so the owner of a sensor need not sit on the sensor's object.
class Collision2DHandler : public Engine::Component {
public:
    // One listener each: assigning replaces the previous one, clearing removes it.
    std::function<void(const Engine::Collision2D&)> ContactEnterEvent;
    std::function<void(Engine::Collider2D&)> TriggerEnterEvent;

    // The collider of its own object, fetched on creation.
    Engine::Collider2D* MyCollider() const { return myCollider_.Get(); }
    // A disabled collider makes no contacts and no trigger entries.
    void SetEnabled(bool isEnabled);

    void OnCollisionEnter2D(const Engine::Collision2D& contact) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Collider2D> myCollider_;
};

}  // namespace Util
