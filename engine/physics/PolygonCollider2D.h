#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A closed outline through `Points` (three at least, not crossing itself),
// convex or not.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const BodyFrame& frame, ShapeList& shapes) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
