#pragma once
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace Tutorial {

// The head of the arrow guide, on a child of the shaft's object: it sits on
// the top of the stretching shaft, takes the shaft's colour, and is hidden
// while the shaft has no height.
class ArrowHead : public Engine::Component {
public:
    // Editor-set: the shaft the head caps (drawn growing up from its object's origin).
    Engine::Ref<Engine::SpriteRenderer> shaft;

protected:
    void Awake() override;
    // After the tweens of the frame have set the shaft.
    void LateUpdate() override;

private:
    Engine::Ref<Engine::SpriteRenderer> mySprite;
};

}  // namespace Tutorial
