#pragma once
// A physics body for its object: the colliders on the object and on its children (down to the next
// Rigidbody2D) move with it. The body exists while the component is enabled on an active object;
// one that comes back after being disabled or deactivated starts at rest.
//
// Pose. A dynamic or kinematic body writes its position and rotation to the object after every step.
// Setting the object's position or rotation from code teleports the body at the next step (a static
// or kinematic body simply follows its object that way). MovePosition / MoveRotation instead move the
// body over the next step, pushing what is in the way.
//
// Mass. By default it comes from the colliders' density and area; SetMass fixes it (the colliders'
// shapes still decide the centre of mass and the inertia).
//
// Every setter may be called before the body exists (in a scene builder or prefab) and applies when
// it is created. AddForce, AddImpulse, MovePosition, MoveRotation and WakeUp need the body at once:
// on a component enabled on an active object whose OnEnable has not run yet (a sibling's OnEnable
// pushing it) they create it early; on an inactive or disabled one they do nothing.
// Units: game units, seconds, degrees, kilograms.
#include "engine/core/Vec.h"
#include "engine/physics/PhysicsComponent.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct PhysicsBody;
class PhysicsState;
}  // namespace detail

enum class BodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public PhysicsComponent {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return _type; }
    // Changing the type while touching: pairs that still touch after the next step carry on without
    // new Enter events; the others get their Exit then.
    void SetBodyType(BodyType2D type);

    // Kilograms. A fixed mass (> 0) or, with 0, the mass the colliders' density gives.
    float Mass() const;
    void SetMass(float kilograms);
    bool UsesAutoMass() const { return _mass <= 0; }

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    // Linear velocity of the body's origin, units/s.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees/s, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Linear damping ("drag") and angular damping, per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);

    // Continuous collision (a Box2D bullet): keeps a fast body from passing through thin geometry.
    // Off by default: once a thousand small bodies crowd a container, the continuous pass dominates
    // the step. Box2D 2.4 runs that pass for the whole world or not at all, so while any body asks
    // for it every other dynamic body is also protected against static and kinematic geometry.
    bool Continuous() const { return _continuous; }
    void SetContinuous(bool continuous);

    bool SleepingAllowed() const { return _sleepingAllowed; }
    void SetSleepingAllowed(bool allowed);

    // A body that is not simulated keeps its colliders but takes no part in the physics: it neither
    // moves, touches, nor is found by queries. Clearing it while touching delivers the Exit events.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // Force in kg·units/s², applied over the next step (several calls add up). Wakes the body.
    void AddForce(Vec2 force);
    // Impulse in kg·units/s, changing the velocity at once. Wakes the body.
    void AddImpulse(Vec2 impulse);
    // Moves the body to the target over the next step (velocity-driven, so it pushes dynamic bodies
    // aside instead of overlapping them), then it resumes its own velocity. Not for static bodies.
    // Subject to the speed limit in PhysicsWorld.h: a longer move falls short; teleport instead.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void WakeUp();
    void Sleep();
    // False without a body.
    bool IsAwake() const;

    // The body's pose (the object's, after a step); the object's when there is no body.
    Vec2 Position() const;
    float Rotation() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsState;
    // The body for an operation that needs one now.
    detail::PhysicsBody* LiveBody();

    detail::PhysicsBody* _body = nullptr;  // owned by the physics world
    BodyType2D _type = BodyType2D::Dynamic;
    float _mass = 0;
    float _gravityScale = 1;
    Vec2 _velocity;  // used before the body exists
    float _angularVelocity = 0;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _fixedRotation = false;
    bool _continuous = false;
    bool _sleepingAllowed = true;
    bool _simulated = true;
};

}  // namespace engine
