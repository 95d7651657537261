/*
 * Maps the offset into the body and adds one circle there, its radius multiplied by the frame's
 * scale.
 */
#include "engine/physics/CircleCollider2D.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShapes(const BodyFrame& frame, ShapeList& shapes) const {
    shapes.AddCircle(frame.Map(Offset()), radius_ * frame.RadiusScale());
}

}  // namespace Engine
