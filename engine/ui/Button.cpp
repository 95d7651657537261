/*
 * Turns the button's state into a tint on its graphic at each LateUpdate, while Press and Release
 * only flip the pressed flag and raise events.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* Button::TargetGraphic() const {
    Graphic* graphic = targetGraphic_.Get();
    return graphic ? graphic : Object().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && groups_.StateOf(Object()).interactable;
}

void Button::LateUpdate() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // Disabled is tested first, so a held button that stops being interactable shows that tint.
    graphic->SetStateTint(!IsInteractable() ? tints_.disabled : isPressed_ ? tints_.pressed : tints_.normal);
}

void Button::OnDisable() {
    isPressed_ = false;
    if (Graphic* graphic = TargetGraphic()) graphic->SetStateTint(tints_.normal);
}

void Button::Press() {
    isPressed_ = true;
    onPointerDown.Invoke();
}

void Button::Release(bool isClick) {
    isPressed_ = false;
    onPointerUp.Invoke();
    // Asked after onPointerUp, so a listener that makes the button non-interactable there cancels
    // the click.
    if (isClick && IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
