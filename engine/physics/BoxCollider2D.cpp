/*
 * Adds one four-cornered polygon, its corners half the size either side of the offset.
 */
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(const BodyFrame& frame, ShapeList& shapes) const {
    // The negated test also turns away a NaN size, leaving no shape.
    if (!(size_.x > 0 && size_.y > 0)) return;
    const Vector2 half = size_ * 0.5f;
    shapes.AddPolygon({frame.Map(Offset() + Vector2{-half.x, -half.y}), frame.Map(Offset() + Vector2{half.x, -half.y}),
                       frame.Map(Offset() + Vector2{half.x, half.y}), frame.Map(Offset() + Vector2{-half.x, half.y})});
}

}  // namespace Engine
