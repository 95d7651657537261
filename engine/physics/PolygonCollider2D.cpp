/*
 * Maps each point, moved by the offset, into body space and hands the whole outline to
 * AddSimplePolygon; new points only mark the shape changed.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::BuildShapes(const BodyFrame& frame, ShapeList& shapes) const {
    std::vector<b2Vec2> mapped;
    mapped.reserve(points_.size());
    for (Vector2 point : points_) mapped.push_back(frame.Map(Offset() + point));
    shapes.AddSimplePolygon(std::move(mapped));
}

}  // namespace Engine
