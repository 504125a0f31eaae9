/*
 * Carries a collision event's contact data and loads it on demand. Each accessor calls Resolve
 * first, which lets the source fill the mutable fields and then forgets it, so later calls read
 * stored values. Copying resolves the original before taking its fields.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine {

Collision2D::Collision2D(const Collision2D& other) {
    *this = other;
}

Collision2D& Collision2D::operator=(const Collision2D& other) {
    // A copy may outlive the event: read the contact data while it can still be read.
    other.Resolve();
    collider = other.collider;
    rigidbody = other.rigidbody;
    gameObject = other.gameObject;
    ownCollider = other.ownCollider;
    ownRigidbody = other.ownRigidbody;
    // The values are already in the fields, so the copy needs no source and does not reach back
    // into the physics.
    _source = nullptr;
    _ownIsLow = other._ownIsLow;
    _pointCount = other._pointCount;
    _points = other._points;
    _normal = other._normal;
    _relativeVelocity = other._relativeVelocity;
    return *this;
}

void Collision2D::Resolve() const {
    if (!_source) return;
    _source->Fill(*this);
    // Clearing the source makes further calls return early instead of filling the fields again.
    _source = nullptr;
}

int Collision2D::PointCount() const {
    Resolve();
    return _pointCount;
}

Vec2 Collision2D::Point(int index) const {
    Resolve();
    // An index outside the range, such as 1 when there is one point, gives the zero vector.
    return index >= 0 && index < _pointCount ? _points[index] : Vec2{};
}

Vec2 Collision2D::Normal() const {
    Resolve();
    return _normal;
}

Vec2 Collision2D::RelativeVelocity() const {
    Resolve();
    return _relativeVelocity;
}

}  // namespace engine
