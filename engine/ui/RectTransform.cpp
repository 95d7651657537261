/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a transform to the
 * parent's space. LocalRect gives the size with the pivot at the origin, and PivotInParent says
 * where that origin lands. ToParent builds on the latter, so rotation and scale work about the
 * pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Origin(const Rect& r) { return {r.x, r.y}; }
Vector2 Extent(const Rect& r) { return {r.width, r.height}; }
}  // namespace

void RectTransform::SetAnchor(Vector2 anchor) {
    Change(anchorMin_, anchor);
    Change(anchorMax_, anchor);
}

// The pivot is left as it is: with zero size delta and position the rectangle covers the parent
// for any pivot.
void RectTransform::SetStretch() {
    Change(anchorMin_, {0, 0});
    Change(anchorMax_, {1, 1});
    Change(sizeDelta_, {0, 0});
    Change(anchoredPosition_, {0, 0});
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
    // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give 380; a pivot of 0.5 then
    // puts x at -190.
    const Vector2 stretch = Mul(anchorMax_ - anchorMin_, Extent(parentRect));
    const Vector2 size = stretch + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent(const Rect& parentRect) const {
    const Vector2 low = Origin(parentRect) + Mul(anchorMin_, Extent(parentRect));
    const Vector2 high = Origin(parentRect) + Mul(anchorMax_, Extent(parentRect));
    return low + Mul(high - low, pivot_) + anchoredPosition_;
}

Affine2D RectTransform::ToParent(const Rect& parentRect) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LocalScale();
    return Affine2D::TRS(PivotInParent(parentRect) + transform.LocalPosition().XY(), transform.LocalRotationZ(),
                         {scale.x, scale.y});
}

}  // namespace Engine
