#include "game/util/PressedButtonAnimator.h"

#include "engine/scene/SceneObject.h"
#include "game/util/SiblingButton.h"

namespace Util {

void PressedButtonAnimator::Awake() {
    myButton = SiblingButton::Of(*this);
    originalScale = GetTransform().LocalScale();
    if (!myButton) return;  // SiblingButton has said so
    downSubscription = myButton->onPointerDown.Subscribe([this] {
        if (IsUsable()) OnPress();
    });
    upSubscription = myButton->onPointerUp.Subscribe([this] {
        if (IsUsable()) OnRelease();
    });
}

// The button reports presses whatever its state; a disabled or
// non-interactable one must not react to them.
bool PressedButtonAnimator::IsUsable() const {
    return myButton->IsInteractable();
}

void PressedButtonAnimator::OnPress() { GetTransform().SetLocalScale(originalScale * PressedScale); }

void PressedButtonAnimator::OnRelease() { GetTransform().SetLocalScale(originalScale); }

}  // namespace Util
