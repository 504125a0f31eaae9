/*
 * Turns a size and an angle into the four corners of a polygon, which the base class has rebuilt
 * whenever either one is set.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    RebuildShapes();
}

void BoxCollider2D::SetAngle(float degrees) {
    _angle = degrees;
    RebuildShapes();
}

void BoxCollider2D::BuildShapes(detail::ShapeBuilder& builder) const {
    // The sign of the size is dropped: (-2, 1) gives half extents 1 and 0.5, the same box as (2,
    // 1), with its corners still listed counter-clockwise.
    float hx = std::fabs(_size.x) * 0.5f, hy = std::fabs(_size.y) * 0.5f;
    float turn = _angle * DEG_TO_RAD;
    float c = std::cos(turn), s = std::sin(turn);
    auto corner = [&](float x, float y) { return Vec2{x * c - y * s, x * s + y * c}; };
    builder.Polygon({corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)});
}

}  // namespace engine
