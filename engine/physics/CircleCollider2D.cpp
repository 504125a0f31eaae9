/*
 * Describes a circle around the local origin to the shape builder and asks for a rebuild when its
 * radius is set.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    RebuildShapes();
}

void CircleCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    builder.Circle({0, 0}, _radius);
}

}  // namespace engine
