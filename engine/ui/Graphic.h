#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

struct FrameContext;
struct UiNode;

// Something a canvas draws in a UI rectangle: an image or a label. One per object.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Whether presses over it stop here (also when it is fully transparent).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool isTarget) { raycastTarget_ = isTarget; }
    // Set by a button driving this graphic: its pressed or disabled tint.
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    virtual void Draw(FrameContext& frame, const UiNode& node) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    // The colour, times the button's tint, times the alpha of the groups above.
    Color DrawColor(const UiNode& node) const;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_;
};

}  // namespace Engine
