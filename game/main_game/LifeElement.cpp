/*
 * Dresses a life icon in the selected ring skin once it starts, and removes it with an animation
 * when the life is lost.
 */
#include "game/main_game/LifeElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/main_game/RingSkinSprites.h"
#include "game/shell/RequireLinks.h"

void LifeElement::Awake() {
    RequireLink(imgRingTop, "LifeElement", "imgRingTop");
    RequireLink(imgRingBottom, "LifeElement", "imgRingBottom");
}

void LifeElement::Start() {
    const auto pair = MainGame::RingSkinSprites::LoadSelected();
    if (!pair) return;  // the loader has said why; the icon keeps its pictures
    imgRingTop->SetSprite((*pair)[0]);
    imgRingBottom->SetSprite((*pair)[1]);
}

// The completion callback uses this object, so the sequence must not outlive it.
void LifeElement::OnDestroy() { pop.Kill(); }

void LifeElement::PopOut() {
    // The swelling and both fades run together for 0.35 seconds, and the object is destroyed only
    // after them.
    pop = Engine::Sequence::Create()
              .Append(Engine::TransformTweens::Scale(GetTransform(), PopScale, PopSeconds))
              .Join(Engine::UiTweens::Fade(*imgRingTop, 0, PopSeconds))
              .Join(Engine::UiTweens::Fade(*imgRingBottom, 0, PopSeconds))
              .OnComplete([this] { Engine::Destroy(&Object()); })
              .SetTarget(Engine::Ref<LifeElement>(this));
}
