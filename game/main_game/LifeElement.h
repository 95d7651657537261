#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

// One life icon, drawn with the two halves of the player's ring skin. The
// icon of a lost life pops out: it swells and fades in its place, then goes.
class LifeElement : public Engine::Component {
public:
    static constexpr float PopScale = 1.7f;
    static constexpr float PopSeconds = 0.35f;

    // Editor-set.
    Engine::Ref<Engine::Image> imgRingTop;
    Engine::Ref<Engine::Image> imgRingBottom;

    // Plays the pop, then destroys the icon's object.
    void PopOut();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Sequence pop;
};
