/*
 * Turns a collider's outline, given in its object's local units, into Box2D shapes on the body.
 * The constructor captures the poses and scale once; the outline methods then move their points
 * into the body's frame in metres, drop points that lie too close together, and split what Box2D
 * cannot take as one shape. Everything ends in AddShape, which either creates a fixture or, in
 * capture mode, only records what it was given.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine::detail {
namespace {

// Positive when b points counter-clockwise from a; the corner and winding tests below rest on this
// sign.
float Cross(b2Vec2 a, b2Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise outlines: (0,0), (2,0), (2,2), (0,2) gives 0.5 * (0
// + 4 + 4 + 0) = 4.
float SignedArea(const std::vector<b2Vec2>& p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * area;
}

// Box2D asserts (or silently replaces the shape) when points are closer than its linear slop.
void DropClosePoints(std::vector<b2Vec2>& points, bool closed) {
    const float minSquared = b2_linearSlop * b2_linearSlop;
    std::vector<b2Vec2> kept;
    kept.reserve(points.size());
    // Compares with the last point kept, not the last one read, so a run of tiny steps still
    // leaves a point once it has moved far enough. With a limit of 1, positions 0, 0.6, 1.2 keep 0
    // and 1.2.
    for (const b2Vec2& p : points)
        if (kept.empty() || b2DistanceSquared(kept.back(), p) > minSquared) kept.push_back(p);
    // In a closed outline the last point is also a neighbour of the first; the first one stays.
    while (closed && kept.size() > 1 && b2DistanceSquared(kept.front(), kept.back()) <= minSquared)
        kept.pop_back();
    points = std::move(kept);
}

// Expects a counter-clockwise triangle. Points on the border count as inside, so a vertex touching
// a candidate ear blocks it.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles (index triples).
std::vector<std::array<int, 3>> Triangulate(const std::vector<b2Vec2>& p) {
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> ring(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    // Each round removes one vertex or returns, so the loop ends. If no straight vertex is
    // dropped, n points give n - 2 triangles.
    while (ring.size() > 3) {
        std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < m && !clipped; ++i) {
            int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (Cross(p[b] - p[a], p[c] - p[b]) <= 0) continue;  // reflex or straight: not an ear
            bool blocked = false;
            for (int j : ring)
                if (j != a && j != b && j != c && InTriangle(p[j], p[a], p[b], p[c])) {
                    blocked = true;
                    break;
                }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            // Cutting off the ear at b makes a and c neighbours, which can turn a corner that was
            // refused before into an ear.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: drop a straight vertex if there is one, otherwise the outline crosses itself.
        std::size_t straight = m;
        for (std::size_t i = 0; i < m && straight == m; ++i) {
            int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (std::fabs(Cross(p[b] - p[a], p[c] - p[b])) <= b2_linearSlop * b2_linearSlop) straight = i;
        }
        if (straight == m) {
            Log::Warning("PolygonCollider2D: the outline crosses itself; part of it has no shape");
            return triangles;
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(straight));
    }
    if (ring.size() == 3) triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

}  // namespace

ShapeBuilder::ShapeBuilder(const Collider2D& collider, const PhysicsBody& body, float metresPerUnit,
                           const b2FixtureDef& def, std::vector<b2Fixture*>& out)
    : _def(def), _body(body.box2d), _out(&out), _metres(metresPerUnit), _offset(collider.Offset()) {
    const GameObject& object = collider.GetGameObject();
    Vec3 scale = object.LossyScale();
    _scale = {scale.x, scale.y};
    // Only one negative axis mirrors: (-1, 1) does, while (-1, -1) is a half turn and keeps the
    // winding.
    _mirrored = scale.x * scale.y < 0;
    _position = object.Position().XY();
    float turn = object.Rotation() * DEG_TO_RAD;
    _cos = std::cos(turn);
    _sin = std::sin(turn);
    const GameObject& bodyObject = *body.object;
    Vec2 bodyPosition = bodyObject.Position().XY();
    // Taken from the body's object, not the collider's, so a collider on a child object keeps its
    // place relative to the body.
    _bodyFrame.Set(b2Vec2(bodyPosition.x * _metres, bodyPosition.y * _metres),
                   bodyObject.Rotation() * DEG_TO_RAD);
}

b2Vec2 ShapeBuilder::ToBody(Vec2 local) const {
    // The same transform as GameObject::TransformPoint (scale, then rotate, then move), then into
    // the body's frame.
    Vec2 p = local + _offset;
    p = {p.x * _scale.x, p.y * _scale.y};
    // Local (1, 0) with no offset, scale 2, a turn of 90 degrees and position (5, 0) becomes (2,
    // 0) after scaling and (5, 2) in the world.
    Vec2 world{_position.x + p.x * _cos - p.y * _sin, _position.y + p.x * _sin + p.y * _cos};
    return b2MulT(_bodyFrame, b2Vec2(world.x * _metres, world.y * _metres));
}

std::vector<b2Vec2> ShapeBuilder::ToBody(const std::vector<Vec2>& points) const {
    std::vector<b2Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(ToBody(p));
    return out;
}

void ShapeBuilder::AddShape(const b2Shape& shape) {
    // Capture mode creates no fixtures. The first circle is copied out; a further circle or
    // another kind of shape sets _other.
    if (_capture) {
        if (shape.GetType() == b2Shape::e_circle && _captured++ == 0)
            *_capture = static_cast<const b2CircleShape&>(shape);
        else
            _other = true;
        return;
    }
    b2FixtureDef def = _def;
    def.shape = &shape;
    // CreateFixture clones the shape, so callers may pass one that lives on their stack.
    _out->push_back(_body->CreateFixture(&def));
}

void ShapeBuilder::AddConvex(const b2Vec2* points, int count) {
    std::vector<b2Vec2> piece(points, points + count);
    // Needed again even for a cleaned outline: cutting it makes neighbours of points that were not
    // neighbours before.
    DropClosePoints(piece, true);
    // b2PolygonShape::Set quietly turns a degenerate outline into a 2 m box: refuse it first.
    if (piece.size() < 3 || std::fabs(SignedArea(piece)) <= b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape shape;
    shape.Set(piece.data(), static_cast<int>(piece.size()));
    AddShape(shape);
}

void ShapeBuilder::Circle(Vec2 center, float radius) {
    b2CircleShape shape;
    shape.m_p = ToBody(center);
    // A Box2D circle cannot become an ellipse, so the larger scale counts: radius 1 at scale (2,
    // -3) gives 3 units before conversion to metres.
    shape.m_radius = std::fabs(radius) * std::max(std::fabs(_scale.x), std::fabs(_scale.y)) * _metres;
    AddShape(shape);
}

void ShapeBuilder::Polygon(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> p = ToBody(points);
    DropClosePoints(p, true);
    if (p.size() < 3) return;
    // The corner test below and Triangulate both expect counter-clockwise order.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    int n = static_cast<int>(p.size());

    bool convex = true;
    // A straight corner gives 0 and still counts as convex.
    for (int i = 0; i < n && convex; ++i)
        convex = Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) >= 0;
    if (convex && n <= b2_maxPolygonVertices) {
        AddConvex(p.data(), n);
        return;
    }
    if (convex) {
        // A fan of pieces sharing the first point, each within Box2D's vertex limit.
        for (int first = 1; first < n - 1;) {
            // With a limit of 8 and n = 10, the first piece is point 0 with 1 to 7, the second is
            // point 0 with 7 to 9.
            int last = std::min(first + b2_maxPolygonVertices - 2, n - 1);
            std::vector<b2Vec2> piece{p[0]};
            piece.insert(piece.end(), p.begin() + first, p.begin() + last + 1);
            AddConvex(piece.data(), static_cast<int>(piece.size()));
            // Starting again at the last point used makes neighbouring pieces share an edge,
            // leaving no gap.
            first = last;
        }
        return;
    }
    for (const auto& t : Triangulate(p)) {
        b2Vec2 triangle[3] = {p[t[0]], p[t[1]], p[t[2]]};
        AddConvex(triangle, 3);
    }
}

void ShapeBuilder::Edges(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> p = ToBody(points);
    DropClosePoints(p, false);
    // n points left after cleaning give n - 1 separate two-sided edges; fewer than two give none.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        b2EdgeShape shape;
        shape.SetTwoSided(p[i], p[i + 1]);
        AddShape(shape);
    }
}

void ShapeBuilder::Chain(const std::vector<Vec2>& points, bool loop) {
    std::vector<b2Vec2> p = ToBody(points);
    // Mirroring reverses the walking direction; walk it backwards so the same side stays solid.
    if (_mirrored) std::reverse(p.begin(), p.end());
    DropClosePoints(p, loop);
    b2ChainShape shape;
    if (loop) {
        if (p.size() < 3) return;
        // CreateLoop joins the last point to the first itself, so the first must not be repeated
        // at the end.
        shape.CreateLoop(p.data(), static_cast<int>(p.size()));
    } else {
        if (p.size() < 2) return;
        // Ghost vertices continue the end segments straight on, so the ends collide like the middle.
        b2Vec2 before = p[0] + (p[0] - p[1]);
        // An outline ending in (3, 0), (4, 0) gets (5, 0) here.
        b2Vec2 after = p.back() + (p.back() - p[p.size() - 2]);
        shape.CreateChain(p.data(), static_cast<int>(p.size()), before, after);
    }
    AddShape(shape);
}

}  // namespace engine::detail
