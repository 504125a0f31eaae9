#pragma once
// The closest hit of PhysicsWorld::Raycast. Tests false when the ray hit nothing.
#include "engine/core/Vec.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // the collider hit; valid until the end of the frame at least
    Vec2 point;                      // world units
    Vec2 normal;                     // surface normal at the hit, unit length
    float distance = 0;              // from the ray's origin, world units
    float fraction = 0;              // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
