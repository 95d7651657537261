#pragma once
#include <box2d/box2d.h>

#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Where a collider's object sits in its body's space: a point p of the object
// maps to origin + R(angle) * (p * scale). Bodies carry no scale, so the
// object's lossy scale is baked into the shapes here.
struct BodyFrame {
    Vector2 origin;
    float angleDegrees = 0;
    Vector2 scale{1, 1};

    b2Vec2 Map(Vector2 local) const;
    float RadiusScale() const;
    bool operator==(const BodyFrame&) const = default;
};

using Shape2D = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

// The Box2D shapes one collider is made of, in body space. The adders refuse
// degenerate input (Box2D would assert or quietly make a unit box of it).
class ShapeList {
public:
    bool AddCircle(b2Vec2 center, float radius);
    bool AddPolygon(const std::vector<b2Vec2>& convexPoints);
    // Any simple polygon, convex or not, in either winding: split into
    // triangles when Box2D cannot take it whole.
    bool AddSimplePolygon(std::vector<b2Vec2> points);
    bool AddEdge(b2Vec2 a, b2Vec2 b);

    const std::vector<Shape2D>& Shapes() const { return shapes_; }
    bool IsEmpty() const { return shapes_.empty(); }

private:
    std::vector<Shape2D> shapes_;
};

}  // namespace Engine
