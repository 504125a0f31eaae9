#pragma once
// An axis-aligned box in world units, as returned by Collider2D::Bounds.
#include "engine/core/Vec.h"

namespace engine {

struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    // Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
