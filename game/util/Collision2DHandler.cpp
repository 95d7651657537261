/*
 * Passes physics entries on to the assigned listeners.
 */
#include "game/util/Collision2DHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Util {

void Collision2DHandler::Awake() {
    myCollider_ = Object().GetComponent<Engine::Collider2D>();
    if (!myCollider_.Get()) Engine::Log::Error("Collision2DHandler: no collider on " + Object().Name());
}

void Collision2DHandler::SetEnabled(bool isEnabled) {
    // The qualified name calls the Component version directly, without virtual dispatch; with no
    // collider nothing happens.
    if (Engine::Collider2D* collider = myCollider_.Get()) collider->Engine::Component::SetEnabled(isEnabled);
}

void Collision2DHandler::OnCollisionEnter2D(const Engine::Collision2D& contact) {
    // Calling an empty std::function would throw, so an entry without a listener is dropped.
    if (ContactEnterEvent) ContactEnterEvent(contact);
}

void Collision2DHandler::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (TriggerEnterEvent) TriggerEnterEvent(other);
}

}  // namespace Util
