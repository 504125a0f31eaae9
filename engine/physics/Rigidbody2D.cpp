/*
 * Stores each setting in the component and, while a body exists, also passes it to the physics
 * side at once, so a value set early is still there when the body is created. Pose and motion are
 * read from the physics state when there is a body, otherwise from the object or the stored
 * velocity. Forces, impulses, move targets and waking go through LiveBody, which may create the
 * body early.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    if (_body) _body->state->DisableRigidbody(*this, detail::ExitMode::Quiet);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld* physics = GetWorld().GetSubsystem<PhysicsWorld>();
    if (!physics) {
        // Static, so the warning appears once per run, however many bodies or worlds lack physics.
        static bool warned = false;
        if (!warned)
            Log::Warning("Rigidbody2D: the world has no PhysicsWorld; bodies take no part in physics");
        warned = true;
        return;
    }
    physics->_state->EnableRigidbody(*this);
}

detail::PhysicsBody* Rigidbody2D::LiveBody() {
    // A component enabled on an active object whose OnEnable has not run yet (a sibling component's
    // OnEnable pushing it, say) gets its body early.
    if (_body || !IsActiveAndEnabled() || IsDestroying()) return _body;
    // Without a PhysicsWorld the result is null, and the callers then drop the request.
    PhysicsWorld* physics = GetWorld().GetSubsystem<PhysicsWorld>();
    return physics ? physics->_state->EnsureBody(*this) : nullptr;
}

void Rigidbody2D::OnDisable() {
    if (_body) _body->state->DisableRigidbody(*this, detail::ExitMode::Immediate);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (_type == type) return;
    _type = type;
    if (_body) _body->state->ApplyBodyType(*this);
}

float Rigidbody2D::Mass() const {
    // With automatic mass and no body the answer is 0, because there are no shapes to weigh yet.
    if (_mass > 0 || !_body) return _mass;
    return _body->box2d->GetMass();
}

void Rigidbody2D::SetMass(float kilograms) {
    // Zero, negative values and NaN all end up as 0, which stands for automatic mass.
    _mass = kilograms > 0 ? kilograms : 0;
    if (_body) _body->state->RefreshMass(*_body);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->Edit().SetGravityScale(scale);
}

Vec2 Rigidbody2D::Velocity() const {
    // _velocity holds the last value set, not what the simulation made of it, so it is read only
    // without a body.
    return _body ? _body->state->ToUnits(_body->state->MotionOf(*_body).velocity) : _velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->Edit().SetLinearVelocity(_body->state->ToMetres(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? _body->state->MotionOf(*_body).spin * RAD_TO_DEG : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body) _body->Edit().SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (_body) _body->Edit().SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->Edit().SetAngularDamping(drag);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    _fixedRotation = fixed;
    if (!_body) return;
    _body->Edit().SetFixedRotation(fixed);  // resets the mass data
    // Must follow SetFixedRotation: its reset takes the mass from the fixtures again, which would
    // lose a mass fixed by SetMass.
    _body->state->RefreshMass(*_body);
}

void Rigidbody2D::SetContinuous(bool continuous) {
    _continuous = continuous;
    if (_body) _body->state->ApplyContinuous(*this);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    _sleepingAllowed = allowed;
    if (_body) _body->Edit().SetSleepingAllowed(allowed);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (_body) _body->state->ApplySimulated(*this);
}

void Rigidbody2D::AddForce(Vec2 force) {
    auto* body = LiveBody();
    if (!body) return;
    // Box2D keeps a disabled body's force where the drop solver cannot read it.
    if (body->drop) {
        // Added up in metres, so several calls before a step combine; the flag marks that a force
        // is waiting.
        body->dropForce += body->state->ToMetres(force);
        body->forceQueued = true;
        // Storing the force does not wake the body as ApplyForceToCenter does in the other branch.
        body->Edit().SetAwake(true);
    } else
        body->Edit().ApplyForceToCenter(body->state->ToMetres(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (auto* body = LiveBody())
        body->Edit().ApplyLinearImpulseToCenter(body->state->ToMetres(impulse), true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (auto* body = LiveBody()) {
        body->moveQueued = true;
        // Kept in game units, unlike forces and velocities; a second call before the step replaces
        // the first target.
        body->moveTarget = position;
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (auto* body = LiveBody()) {
        body->rotateQueued = true;
        body->rotateTarget = degrees;
    }
}

void Rigidbody2D::WakeUp() {
    if (auto* body = LiveBody()) body->Edit().SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Uses _body rather than LiveBody, so a body is not created merely to be put to sleep.
    if (_body) _body->Edit().SetAwake(false);
}

bool Rigidbody2D::IsAwake() const {
    return _body && _body->state->Awake(*_body);
}

Vec2 Rigidbody2D::Position() const {
    return _body ? _body->state->ToUnits(_body->state->MotionOf(*_body).position)
                 : GetGameObject().Position().XY();
}

float Rigidbody2D::Rotation() const {
    return _body ? _body->state->MotionOf(*_body).angle * RAD_TO_DEG : GetGameObject().Rotation();
}

}  // namespace engine
