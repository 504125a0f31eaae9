#pragma once
// What a collision event tells the components on one side of it. "Own" is the side receiving the
// event, the plain names are the other side, so `collision.gameObject` is the object that was hit.
//
// The contact data (points, normal, relative velocity) is read from the physics only when first
// asked for during the call, since a pile of drops raises thousands of stays a step that mostly look
// at the other object alone. A copy holds its data for good; the event's own object is valid only
// during the call, so keep a copy, never a reference or pointer.
#include <array>

#include "engine/core/Vec.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
namespace detail {
struct TouchSource;
class PhysicsState;
}  // namespace detail

struct Collision2D {
    static constexpr int MAX_POINTS = 2;

    Collider2D* collider = nullptr;       // the other collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body; null for a static collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Collider2D* ownCollider = nullptr;    // the collider on the receiving side
    Rigidbody2D* ownRigidbody = nullptr;  // its body; null for a static collider

    // Contact points in world units. Enter and Stay carry the points of the touch at the end of the
    // step (none when it already ended within the step); Exit carries none.
    int PointCount() const;
    Vec2 Point(int index) const;
    // Unit length, from the other collider towards the own one; zero without points.
    Vec2 Normal() const;
    // The other body's velocity minus the own body's, units/s: as the touch began (before the solver
    // pushed them apart) for Enter, after the step for Stay and Exit.
    Vec2 RelativeVelocity() const;

    Collision2D() = default;
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);

private:
    friend class detail::PhysicsState;
    friend struct detail::TouchSource;
    void Resolve() const;

    mutable detail::TouchSource* _source = nullptr;  // set during the event call only
    mutable bool _ownIsLow = false;
    mutable int _pointCount = 0;
    mutable std::array<Vec2, MAX_POINTS> _points{};
    mutable Vec2 _normal;
    mutable Vec2 _relativeVelocity;
};

}  // namespace engine
