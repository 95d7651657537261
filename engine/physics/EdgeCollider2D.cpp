#include "engine/physics/EdgeCollider2D.h"

namespace Engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

// One two-sided segment per pair: Box2D's chains collide from one side only.
void EdgeCollider2D::BuildShapes(const BodyFrame& frame, ShapeList& shapes) const {
    for (std::size_t i = 1; i < points_.size(); ++i)
        shapes.AddEdge(frame.Map(Offset() + points_[i - 1]), frame.Map(Offset() + points_[i]));
}

}  // namespace Engine
