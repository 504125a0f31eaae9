#pragma once
// The base of the collider shapes. A collider belongs to the nearest enabled Rigidbody2D on its
// object or its parents; without one it is static, at its object's pose. It takes part in the
// physics while the component is enabled on an active object, on its object's layer.
//
// Shapes are described in the object's local space: the object's lossy scale applies (a circle takes
// the larger of |x| and |y|), and Offset shifts the shape before scaling. Changing a shape property,
// the object's scale, or (for a collider on a child of its body's object) the object's place on the
// body rebuilds the shapes; pairs that still touch afterwards carry on without new Enter events.
//
// Trigger. A trigger collider reports OnTriggerEnter2D / Stay / Exit instead of colliding. The flag
// can be switched at any time, also from inside an event handler: the collider leaves (Exit events
// for what it touches) and rejoins, so the new kind of contact begins at the next step.
//
// Events go to every enabled component of the collider's object and, when the rigidbody sits on
// another object, of the rigidbody's object (Component::OnCollisionEnter2D … OnTriggerExit2D).
// See PhysicsWorld.h for when they are delivered.
//
// The rigidbody is looked up when the collider is enabled (and when a rigidbody above it is enabled
// or disabled). Moving the object under another rigidbody with SetParent is not noticed: disable and
// enable the collider to move it over.
#include <cstdint>
#include <memory>

#include "engine/core/Vec.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/PhysicsComponent.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
struct ColliderSlot;
class PhysicsState;
class ShapeBuilder;
}  // namespace detail

class Collider2D : public PhysicsComponent {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    // Surface properties, 0 … 1 (friction may exceed 1). Bounciness is Box2D's restitution.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    // Kilograms per square game unit; gives the body its mass unless the body fixes it.
    float Density() const { return _density; }
    void SetDensity(float density);

    // Shift of the shape in the object's local space, before scaling.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // Stay events (OnCollisionStay2D, OnTriggerStay2D) for this collider's side of its pairs; Enter
    // and Exit come regardless. On by default. A collider whose handlers have stopped looking at stays
    // turns them off, so the thousands of resting pairs in a pile of drops cost nothing to deliver;
    // a pair with both sides off is not even visited. Takes effect from the next delivery.
    bool StayEvents() const { return _stayEvents; }
    void SetStayEvents(bool on);
    // Stays with colliders on this collider's own layer; on by default. Drops of one kind share a
    // layer and mean nothing to one another until one of them changes kind, which moves it to
    // another layer: with these off, a falling stream's thousands of such pairs are not delivered.
    bool OwnLayerStays() const { return _ownLayerStays; }
    void SetOwnLayerStays(bool on);
    // Every event (Enter, Stay, Exit) with colliders on this collider's own layer; on by default.
    // With it off on both sides, a pair of one layer is told nothing, and once known to be so is
    // not even visited; if their layers come to differ while they touch, it is told Enter at the
    // next step. Drops of one kind mean nothing to one another, and a falling stream begins and
    // ends some hundred such pairs a step.
    bool OwnLayerContacts() const { return _ownLayerContacts; }
    void SetOwnLayerContacts(bool on);

    // True while the collider takes part in the physics (it has shapes in a physics world).
    bool IsAttached() const;
    // The body it moves with; null when static or not attached.
    Rigidbody2D* AttachedRigidbody() const;

    // Whether the point (world units) lies inside the collider's area; false when not attached, and
    // always false for edges and chains.
    bool OverlapPoint(Vec2 point) const;
    // The world-space box around the collider's shapes (with Box2D's thin skin around polygons);
    // an empty box at the object's position when not attached.
    Bounds2D Bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    // Describes the shapes, in the object's local space without the offset (the builder adds it).
    virtual void BuildShapes(detail::ShapeBuilder& builder) const = 0;
    // For subclasses: call after a shape property changed.
    void RebuildShapes();

private:
    friend class detail::PhysicsState;
    friend class detail::ShapeBuilder;

    std::unique_ptr<detail::ColliderSlot> _slot;  // made at the first attachment, kept after
    bool _trigger = false;
    bool _stayEvents = true;
    bool _ownLayerStays = true;
    bool _ownLayerContacts = true;
    float _friction = 0.4f;
    float _bounciness = 0;
    float _density = 1;
    Vec2 _offset;
};

}  // namespace engine
