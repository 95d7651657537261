#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

class Graphic;

// The receiver of presses on its object and everything under it (up to the
// next button). Press and release events reach listeners whatever the
// button's state, so a press animation can ask IsInteractable itself; a
// click fires only while it is interactable: a release over the button that
// was pressed, without a drag in between. Its graphic (the one on its own
// object unless set) is tinted while pressed or not interactable.
class Button : public Component {
public:
    struct Tints {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1.f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Enabled, on an active object, interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return isPressed_; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const Tints& GetTints() const { return tints_; }
    void SetTints(Tints tints) { tints_ = tints; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    void Press();
    void Release(bool isClick);

    bool interactable_ = true;
    bool isPressed_ = false;
    Ref<Graphic> targetGraphic_;
    Tints tints_;
    mutable GroupChain groups_;  // asked every frame for the tint
};

}  // namespace Engine
