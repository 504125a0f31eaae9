/*
 * Keeps the outline in the collider's own units; each change rebuilds the shapes, and
 * ShapeBuilder::Polygon does the cutting.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    RebuildShapes();
}

void PolygonCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    builder.Polygon(_points);
}

}  // namespace engine
