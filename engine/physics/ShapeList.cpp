/*
 * Checks outlines, circles and edges in body space and turns them into Box2D shapes;
 * BodyFrame::Map takes an object's points into that space. An adder that refuses its input returns
 * false and leaves the list as it was. AddSimplePolygon hands a small convex outline to AddPolygon
 * whole; any other is tested for crossings, turned counter-clockwise and cut into triangles, which
 * pass through AddPolygon one by one.
 */
#include "engine/physics/ShapeList.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Below this area Box2D's centroid computation asserts.
constexpr float kMinPolygonArea = 1e-5f;

// Shoelace sum, positive for counter-clockwise points: (0,0), (2,0), (2,1) add up to 2 and give 1,
// the reverse order gives -1.
float SignedArea(const std::vector<b2Vec2>& points) {
    float twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return twiceArea * 0.5f;
}

// Positive when the path a, b, c turns left at b, negative when it turns right, 0 when it runs
// straight.
float Cross(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - b); }

// Works for either winding, since only a mix of left and right turns fails. Straight corners count
// as neither.
bool IsConvex(const std::vector<b2Vec2>& points) {
    bool hasLeft = false, hasRight = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float turn = Cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        hasLeft = hasLeft || turn > 0;
        hasRight = hasRight || turn < 0;
    }
    return !(hasLeft && hasRight);
}

// Each segment must have its ends strictly on both sides of the other's line, so segments that
// merely touch do not count. For (0,0)-(2,2) and (0,2)-(2,0) the pairs are 4, -4 and -4, 4: they
// cross.
bool SegmentsCross(b2Vec2 p1, b2Vec2 p2, b2Vec2 q1, b2Vec2 q2) {
    const float d1 = b2Cross(p2 - p1, q1 - p1), d2 = b2Cross(p2 - p1, q2 - p1);
    const float d3 = b2Cross(q2 - q1, p1 - q1), d4 = b2Cross(q2 - q1, p2 - q1);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

bool CrossesItself(const std::vector<b2Vec2>& points) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 2; j < count; ++j) {
            if (i == 0 && j == count - 1) continue;  // neighbours share a corner
            // i + 1 needs no wrap because j, at least i + 2, is below count; only the last edge
            // runs back to the first point.
            if (SegmentsCross(points[i], points[i + 1], points[j], points[(j + 1) % count])) return true;
        }
    return false;
}

bool IsInTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    // Expects a, b, c counter-clockwise. The border counts as inside, so a corner lying on it also
    // stops an ear from being cut.
    return b2Cross(b - a, p - a) >= 0 && b2Cross(c - b, p - b) >= 0 && b2Cross(a - c, p - c) >= 0;
}

bool IsEar(const std::vector<b2Vec2>& polygon, std::size_t prev, std::size_t cur, std::size_t next) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (i == prev || i == cur || i == next) continue;
        if (IsInTriangle(polygon[i], polygon[prev], polygon[cur], polygon[next])) return false;
    }
    return true;
}

// Ear clipping of a counter-clockwise simple polygon; empty when it crosses itself.
std::vector<std::vector<b2Vec2>> Triangulate(std::vector<b2Vec2> polygon) {
    std::vector<std::vector<b2Vec2>> triangles;
    while (polygon.size() > 3) {
        // Taken anew each round. The inner loop ends right after an erase, so no index from the
        // longer outline is used on the shorter one.
        const std::size_t count = polygon.size();
        bool hasClipped = false;
        for (std::size_t cur = 0; cur < count && !hasClipped; ++cur) {
            const std::size_t prev = (cur + count - 1) % count, next = (cur + 1) % count;
            const float turn = Cross(polygon[prev], polygon[cur], polygon[next]);
            if (turn > 0 && IsEar(polygon, prev, cur, next))
                triangles.push_back({polygon[prev], polygon[cur], polygon[next]});
            else if (turn != 0)
                continue;
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(cur));  // an ear, or a point on a straight line
            hasClipped = true;
        }
        // No corner could go, so the triangles found so far are thrown away too. Otherwise each
        // round removes one point, which ends the loop.
        if (!hasClipped) return {};
    }
    if (polygon.size() == 3) triangles.push_back(polygon);
    return triangles;
}

bool HasTooShortEdge(const std::vector<b2Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (b2Distance(points[i], points[(i + 1) % points.size()]) <= b2_linearSlop) return true;
    return false;
}
}  // namespace

b2Vec2 BodyFrame::Map(Vector2 local) const {
    // Scale first, then rotation, then the offset. Local (1, 0) with scale (2, 1), 90 degrees and
    // origin (5, 0) becomes (2, 0), then (0, 2), then (5, 2).
    const float sx = local.x * scale.x, sy = local.y * scale.y;
    const float radians = angleDegrees * kDegToRad;
    const auto [c, s] = CosSinOf(radians);
    return {origin.x + sx * c - sy * s, origin.y + sx * s + sy * c};
}

// A Box2D circle cannot become an ellipse, so the larger axis wins; a mirrored scale of (-2, 1)
// gives 2.
float BodyFrame::RadiusScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }

bool ShapeList::AddCircle(b2Vec2 center, float radius) {
    // Written as a negation so that a NaN radius is refused as well.
    if (!(radius > b2_linearSlop)) return false;
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    shapes_.emplace_back(circle);
    return true;
}

bool ShapeList::AddPolygon(const std::vector<b2Vec2>& convexPoints) {
    if (convexPoints.size() < 3 || convexPoints.size() > b2_maxPolygonVertices) return false;
    if (std::fabs(SignedArea(convexPoints)) < kMinPolygonArea || HasTooShortEdge(convexPoints)) return false;
    b2PolygonShape polygon;
    polygon.Set(convexPoints.data(), static_cast<int32>(convexPoints.size()));
    shapes_.emplace_back(polygon);
    return true;
}

bool ShapeList::AddSimplePolygon(std::vector<b2Vec2> points) {
    if (points.size() <= b2_maxPolygonVertices && IsConvex(points)) return AddPolygon(points);
    if (CrossesItself(points)) return false;
    // Triangulate takes left turns for ears and would find none in a clockwise outline.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    bool hasAny = false;
    // AddPolygon stands left of the || so that it runs for each triangle; the other way round,
    // adding would stop after the first success. Refused slivers are skipped.
    for (const auto& triangle : Triangulate(std::move(points))) hasAny = AddPolygon(triangle) || hasAny;
    return hasAny;
}

bool ShapeList::AddEdge(b2Vec2 a, b2Vec2 b) {
    if (b2Distance(a, b) <= b2_linearSlop) return false;
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    shapes_.emplace_back(edge);
    return true;
}

}  // namespace Engine
