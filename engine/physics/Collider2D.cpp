/*
 * Keeps a collider's settings and passes changes on to the physics state that holds it. OnEnable
 * attaches the collider, and OnDisable or the destructor detaches it. In between, setters store
 * their value first and then notify the state through the slot's body; while unattached they only
 * store it. The queries read the attached shapes and convert between world units and metres.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Freed without OnDisable (the world tearing down): leave quietly.
    if (IsAttached()) _slot->body->state->DetachCollider(*this, detail::ExitMode::Quiet);
}

void Collider2D::OnEnable() {
    PhysicsWorld* physics = GetWorld().GetSubsystem<PhysicsWorld>();
    if (!physics) {
        // One flag for all colliders, so a world without physics gives a single warning, not one
        // per collider. The collider then simply stays unattached.
        static bool warned = false;
        if (!warned)
            Log::Warning("Collider2D: the world has no PhysicsWorld; colliders take no part in physics");
        warned = true;
        return;
    }
    physics->_state->AttachCollider(*this);
}

void Collider2D::OnDisable() {
    if (IsAttached()) _slot->body->state->DetachCollider(*this, detail::ExitMode::Immediate);
}

void Collider2D::OnLayerChanged() {
    if (IsAttached()) _slot->body->state->RefilterCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    // A switch makes the collider leave and rejoin, so without this check setting the same value
    // again would end its contacts and begin them anew.
    if (_trigger == trigger) return;
    _trigger = trigger;
    if (IsAttached()) _slot->body->state->SwitchTrigger(*this);
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    if (IsAttached()) _slot->body->state->RefreshSurface(*this);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    if (IsAttached()) _slot->body->state->RefreshSurface(*this);
}

void Collider2D::SetDensity(float density) {
    // Negative densities become 0: -2 is stored as 0.
    _density = std::max(0.0f, density);
    if (IsAttached()) _slot->body->state->RefreshSurface(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    RebuildShapes();
}

// Does nothing while unattached, so shape setters may be called before the collider is enabled.
void Collider2D::RebuildShapes() {
    if (IsAttached()) _slot->body->state->RebuildCollider(*this);
}

void Collider2D::SetStayEvents(bool on) {
    if (_stayEvents == on) return;
    _stayEvents = on;
    if (IsAttached()) _slot->body->state->StaysChanged();
}

void Collider2D::SetOwnLayerStays(bool on) {
    if (_ownLayerStays == on) return;
    _ownLayerStays = on;
    if (IsAttached()) _slot->body->state->StaysChanged();
}

void Collider2D::SetOwnLayerContacts(bool on) {
    if (_ownLayerContacts == on) return;
    _ownLayerContacts = on;
    if (IsAttached()) _slot->body->state->HearingChanged(*this);
}

// The slot is kept after the first attachment, so its presence alone proves nothing; the body
// pointer must be set too.
bool Collider2D::IsAttached() const {
    return _slot && _slot->body;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return IsAttached() ? _slot->body->rigidbody : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!IsAttached()) return false;
    b2Vec2 p = _slot->body->state->ToMetres(point);
    // A drop keeps its circle in the slot instead of in fixtures, so it is tested directly against
    // the body's transform. For other colliders one fixture holding the point is enough.
    if (_slot->drop) return _slot->circle.TestPoint(_slot->body->Read().GetTransform(), p);
    for (const b2Fixture* fixture : _slot->fixtures)
        if (fixture->TestPoint(p)) return true;
    return false;
}

Bounds2D Collider2D::Bounds() const {
    // An attached collider may still have no shape, such as a chain with too few usable points; it
    // gets the same zero-size box as an unattached one.
    if (!IsAttached() || (_slot->fixtures.empty() && !_slot->drop)) {
        Vec2 at = GetGameObject().Position().XY();
        return {at, at};
    }
    const detail::PhysicsState& state = *_slot->body->state;
    const b2Transform& frame = _slot->body->Read().GetTransform();
    if (_slot->drop) {
        b2AABB box;
        _slot->circle.ComputeAABB(&box, frame, 0);
        return {state.ToUnits(box.lowerBound), state.ToUnits(box.upperBound)};
    }
    b2AABB box;
    // The box starts inside out, so the first Combine takes over the first piece's bounds
    // unchanged. Pieces spanning x 1 to 2 and 4 to 6 then give 1 to 6.
    box.lowerBound.Set(b2_maxFloat, b2_maxFloat);
    box.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
    for (const b2Fixture* fixture : _slot->fixtures) {
        const b2Shape* shape = fixture->GetShape();
        // ComputeAABB covers one child at a time, and a chain has a child for each of its
        // segments.
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB piece;
            shape->ComputeAABB(&piece, frame, child);
            box.Combine(piece);
        }
    }
    return {state.ToUnits(box.lowerBound), state.ToUnits(box.upperBound)};
}

}  // namespace engine
