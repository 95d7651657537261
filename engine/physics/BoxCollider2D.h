#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A rectangle of `Size` centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const BodyFrame& frame, ShapeList& shapes) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace Engine
