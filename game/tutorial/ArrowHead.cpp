/*
 * Keeps the head sprite matched to the shaft sprite in colour, visibility and position, once per
 * late update; without either sprite it does nothing.
 */
#include "game/tutorial/ArrowHead.h"

#include "engine/scene/SceneObject.h"

namespace Tutorial {

void ArrowHead::Awake() { mySprite = Object().GetComponent<Engine::SpriteRenderer>(); }

void ArrowHead::LateUpdate() {
    Engine::SpriteRenderer* head = mySprite.Get();
    const Engine::SpriteRenderer* body = shaft.Get();
    if (!head || !body) return;
    const Engine::Rect bodyBounds = body->LocalBounds();
    head->SetEnabled(bodyBounds.height > 0);
    head->SetColor(body->GetColor());
    // The head's base on the shaft's top edge.
    const Engine::Vector3 position = GetTransform().LocalPosition();
    // A shaft top at 2 and a head whose lower edge is at -0.5 put the head at 2.5.
    const float top = bodyBounds.y + bodyBounds.height;
    GetTransform().SetLocalPosition({position.x, top - head->LocalBounds().y, position.z});
}

}  // namespace Tutorial
