#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// An open line through `Points` (two at least), solid from both sides. Edges
// have no area: on a dynamic body they add no mass and, as Box2D has no
// edge-against-edge test, two edges never touch.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const BodyFrame& frame, ShapeList& shapes) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Engine
