#include "game/util/PressedButtonAnimator.h"

#include "engine/scene/SceneObject.h"
#include "game/util/SiblingButton.h"

namespace Util {

void PressedButtonAnimator::Awake() {
    myButton = SiblingButton::Of(*this);
    originalScale = GetTransform().LocalScale();
    if (Engine::Button* button = myButton.Get()) {
        downSubscription = button->onPointerDown.Subscribe([this] {
            if (IsUsable()) OnPress();
        });
        upSubscription = button->onPointerUp.Subscribe([this] {
            if (IsUsable()) OnRelease();
        });
    }
}

// The button reports presses whatever its state; a disabled or
// non-interactable one must not react to them.
bool PressedButtonAnimator::IsUsable() const {
    const Engine::Button* button = myButton.Get();
    return button && button->IsInteractable();
}

void PressedButtonAnimator::OnPress() { GetTransform().SetLocalScale(originalScale * PressedScale); }

void PressedButtonAnimator::OnRelease() { GetTransform().SetLocalScale(originalScale); }

}  // namespace Util
