#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// One life icon, drawn with the two halves of the player's ring skin.
class LifeElement : public Engine::Component {
public:
    // Editor-set.
    Engine::Ref<Engine::Image> imgRingTop;
    Engine::Ref<Engine::Image> imgRingBottom;

protected:
    void Awake() override;
    void Start() override;
};
