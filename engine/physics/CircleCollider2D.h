#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle around the offset; its radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const BodyFrame& frame, ShapeList& shapes) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
