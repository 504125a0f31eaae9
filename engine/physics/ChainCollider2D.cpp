/*
 * Keeps a list of points and a loop flag and hands both to the shape builder when the shapes are
 * built.
 */
#include "engine/physics/ChainCollider2D.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine {

void ChainCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    RebuildShapes();
}

void ChainCollider2D::SetLoop(bool loop) {
    // Setting the current value again costs no rebuild, whereas SetPoints rebuilds even for equal
    // points.
    if (_loop == loop) return;
    _loop = loop;
    RebuildShapes();
}

void ChainCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    builder.Chain(_points, _loop);
}

}  // namespace engine
