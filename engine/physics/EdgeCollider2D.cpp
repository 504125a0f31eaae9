/*
 * Stores a line's points and hands them to the shape builder as two-sided segments.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : _points{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    // Fixtures built earlier still have the old points.
    RebuildShapes();
}

void EdgeCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    builder.Edges(_points);
}

}  // namespace engine
