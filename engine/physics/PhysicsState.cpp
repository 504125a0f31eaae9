#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {
namespace {

PhysicsSettings Sanitized(PhysicsSettings s) {
    if (!(s.unitsToMetres > 0)) s.unitsToMetres = 1;
    s.velocityIterations = std::max(1, s.velocityIterations);
    s.positionIterations = std::max(1, s.positionIterations);
    s.substeps = std::max(1, s.substeps);
    s.dropSubsteps = std::max(1, s.dropSubsteps);
    s.dropSweeps = std::max(1, s.dropSweeps);
    return s;
}

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

int LayerIndex(const GameObject& object) {
    return object.Layer() & (PhysicsWorld::LAYER_COUNT - 1);
}

// A child collider's pose on its body's object is recomputed from two world poses every step, so it
// wobbles by rounding; only a real move should rebuild the shapes.
constexpr float PLACE_TOLERANCE = 1e-4f;  // game units, and degrees for the rotation

// Consecutive stretches of one step.
struct Lap {
    Clock::time_point at = Clock::now();
    double Next() {
        Clock::time_point now = Clock::now();
        double us = MicrosecondsBetween(at, now);
        at = now;
        return us;
    }
};

}  // namespace

PhysicsState::PhysicsState(const PhysicsSettings& s) : settings(Sanitized(s)), world(b2Vec2(0, 0)) {
    world.SetGravity(ToMetres(settings.gravity));
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetAllowSleeping(settings.allowSleep);
    // Forces added by game code apply over the whole physics step, so they are cleared after the last
    // substep rather than after each.
    world.SetAutoClearForces(false);
    world.SetContinuousPhysics(false);
    layerMasks.fill(PhysicsWorld::ALL_LAYERS);
}

PhysicsState::~PhysicsState() {
    // The components may outlive the physics world: leave them detached, without touching Box2D,
    // which frees every body with the b2World.
    for (auto& body : _bodies) {
        for (Collider2D* collider : body->colliders) {
            collider->_slot->body = nullptr;
            collider->_slot->fixtures.clear();
            collider->_slot->pairs = 0;
        }
        if (body->rigidbody) body->rigidbody->_body = nullptr;
    }
    _bodies.clear();
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
}

// ---------------------------------------------------------------- bodies

PhysicsBody* PhysicsState::CreateBody(GameObject& object, Rigidbody2D* rigidbody, b2BodyDef def) {
    auto record = std::make_unique<PhysicsBody>();
    PhysicsBody& body = *record;
    body.state = this;
    body.object = &object;
    body.rigidbody = rigidbody;
    body.syncedPosition = object.Position().XY();
    body.syncedRotation = object.Rotation();
    def.position = ToMetres(body.syncedPosition);
    def.angle = body.syncedRotation * DEG_TO_RAD;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.box2d = world.CreateBody(&def);
    body.index = _bodies.size();
    _bodies.push_back(std::move(record));
    return &body;
}

void PhysicsState::DestroyBody(PhysicsBody* body) {
    // The caller has already ended the pairs; Box2D's EndContact calls from here are ignored.
    if (body->drop) ForgetDrop(*body);
    body->box2d->GetWorld()->DestroyBody(body->box2d);
    std::size_t index = body->index;
    if (index + 1 != _bodies.size()) {
        _bodies[index] = std::move(_bodies.back());
        _bodies[index]->index = index;
    }
    _bodies.pop_back();
}

PhysicsBody* PhysicsState::EnsureBody(Rigidbody2D& rb) {
    if (rb._body) return rb._body;
    if (rb.IsDestroying() || !rb.IsActiveAndEnabled()) return nullptr;
    b2BodyDef def;
    def.type = ToBox2D(rb._type);
    def.linearVelocity = ToMetres(rb._velocity);
    def.angularVelocity = rb._angularVelocity * DEG_TO_RAD;
    def.linearDamping = rb._drag;
    def.angularDamping = rb._angularDrag;
    def.allowSleep = rb._sleepingAllowed;
    def.fixedRotation = rb._fixedRotation;
    def.bullet = rb._continuous;
    def.enabled = rb._simulated;
    def.gravityScale = rb._gravityScale;
    rb._body = CreateBody(rb.GetGameObject(), &rb, def);
    rb._body->simulated = rb._simulated;
    if (rb._continuous) {
        ++_continuousBodies;
        world.SetContinuousPhysics(true);
    }
    return rb._body;
}

void PhysicsState::EnableRigidbody(Rigidbody2D& rb) {
    PhysicsBody* body = EnsureBody(rb);
    if (!body) return;
    // Colliders below that were enabled first sit on a static body (or an outer rigidbody's): move
    // them onto this one, keeping their pairs if they still touch after the next step.
    for (Collider2D* collider : rb.GetGameObject().GetComponentsInChildren<Collider2D>()) {
        if (!collider->IsAttached() || collider->_slot->body == body || FindRigidbody(*collider) != &rb)
            continue;
        DetachCollider(*collider, ExitMode::Limbo);
        AttachCollider(*collider);
    }
}

void PhysicsState::DisableRigidbody(Rigidbody2D& rb, ExitMode mode) {
    PhysicsBody* body = rb._body;
    if (!body) return;
    std::vector<PendingExit> exits;
    std::vector<Weak<Collider2D>> colliders;
    for (Collider2D* collider : body->colliders) {
        EndPairs(*collider, mode, exits);
        colliders.emplace_back(collider);
    }
    for (Collider2D* collider : body->colliders) {
        collider->_slot->body = nullptr;
        collider->_slot->fixtures.clear();  // freed with the body
        collider->_slot->drop = false;
    }
    if (rb._continuous && --_continuousBodies == 0) world.SetContinuousPhysics(false);
    rb._body = nullptr;
    DestroyBody(body);
    if (mode == ExitMode::Quiet) return;
    // A body that comes back starts at rest.
    rb._velocity = {};
    rb._angularVelocity = 0;
    DeliverExits(exits);
    // Colliders that stay enabled fall back to an outer rigidbody or their own static body.
    for (auto& weak : colliders)
        if (Collider2D* collider = weak.Get()) AttachCollider(*collider);
}

void PhysicsState::ApplyBodyType(Rigidbody2D& rb) {
    PhysicsBody* body = rb._body;
    if (!body) return;
    // Box2D drops the body's contacts on a type change; pairs that still touch after the next step
    // carry on without new Enter events.
    std::vector<PendingExit> unused;
    for (Collider2D* collider : body->colliders) EndPairs(*collider, ExitMode::Limbo, unused);
    body->Edit().SetType(ToBox2D(rb._type));
    RefreshMass(*body);
    body->Edit().SetAwake(true);
    WakeAround(*body);
    for (std::size_t c = 0; c < body->colliders.size(); ++c) RequalifyDrop(*body->colliders[c]);
}

void PhysicsState::ApplySimulated(Rigidbody2D& rb) {
    PhysicsBody* body = rb._body;
    if (!body || body->simulated == rb._simulated) return;
    body->simulated = rb._simulated;
    if (rb._simulated) {
        // It may have been moved while out of the simulation.
        body->syncedPosition = body->object->Position().XY();
        body->syncedRotation = body->object->Rotation();
        body->Edit().SetTransform(ToMetres(body->syncedPosition), body->syncedRotation * DEG_TO_RAD);
        UpdateEnabled(*body);
        return;
    }
    std::vector<PendingExit> exits;
    for (Collider2D* collider : body->colliders) EndPairs(*collider, ExitMode::Immediate, exits);
    if (body->drop) ForgetDrop(*body);
    UpdateEnabled(*body);
    DeliverExits(exits);
}

void PhysicsState::ApplyContinuous(Rigidbody2D& rb) {
    PhysicsBody* body = rb._body;
    if (!body || body->box2d->IsBullet() == rb._continuous) return;
    body->Edit().SetBullet(rb._continuous);
    _continuousBodies += rb._continuous ? 1 : -1;
    world.SetContinuousPhysics(_continuousBodies > 0);
    for (std::size_t c = 0; c < body->colliders.size(); ++c) RequalifyDrop(*body->colliders[c]);
}

void PhysicsState::RefreshMass(PhysicsBody& body) {
    b2Body& b = body.Edit();
    if (!body.rigidbody || b.GetType() != b2_dynamicBody) return;
    if (body.drop) {
        // No fixture to take it from: the circle's own.
        const Collider2D& collider = *body.colliders.front();
        const b2CircleShape& circle = collider._slot->circle;
        b2MassData own;
        own.mass = collider._density / (Metres() * Metres()) * b2_pi * circle.m_radius * circle.m_radius;
        own.center = circle.m_p;
        own.I = own.mass * (0.5f * circle.m_radius * circle.m_radius + b2Dot(circle.m_p, circle.m_p));
        b.SetMassData(&own);
    } else {
        b.ResetMassData();
    }
    float mass = body.rigidbody->_mass;
    if (mass <= 0) return;
    // A fixed mass keeps the shapes' centre and spread: scale the inertia with the mass.
    b2MassData data;
    b.GetMassData(&data);
    if (data.mass > 0) {
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0.5f * mass * Metres() * Metres();
    }
    data.mass = mass;
    b.SetMassData(&data);
}

Rigidbody2D* PhysicsState::FindRigidbody(const Collider2D& collider) const {
    for (const GameObject* o = &collider.GetGameObject(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
                rb && !rb->IsDestroying() && rb->IsEnabled())
                return rb;
    return nullptr;
}

// ---------------------------------------------------------------- colliders

void PhysicsState::AttachCollider(Collider2D& collider) {
    if (collider.IsAttached() || collider.IsDestroying() || !collider.IsActiveAndEnabled()) return;
    Rigidbody2D* rb = FindRigidbody(collider);
    PhysicsBody* body = rb ? EnsureBody(*rb) : nullptr;
    if (!body) body = CreateBody(collider.GetGameObject(), nullptr, b2BodyDef{});
    if (!collider._slot) collider._slot = std::make_unique<ColliderSlot>();
    ColliderSlot& slot = *collider._slot;
    slot.body = body;
    slot.layer = LayerIndex(collider.GetGameObject());
    body->colliders.push_back(&collider);
    // A drop is a body's only collider: one joining it hands the drop back to Box2D.
    if (body->drop)
        for (std::size_t c = 0; c + 1 < body->colliders.size(); ++c) RequalifyDrop(*body->colliders[c]);
    BuildFixtures(collider);
    RefreshMass(*body);
    body->Edit().SetAwake(true);
}

void PhysicsState::DetachCollider(Collider2D& collider, ExitMode mode) {
    if (!collider.IsAttached()) return;
    PhysicsBody* body = collider._slot->body;
    std::vector<PendingExit> exits;
    EndPairs(collider, mode, exits);
    DestroyFixtures(collider);
    std::erase(body->colliders, &collider);
    collider._slot->body = nullptr;
    if (!body->rigidbody) {
        DestroyBody(body);  // the collider's own static body
    } else {
        RefreshMass(*body);
        body->Edit().SetAwake(true);
    }
    if (mode != ExitMode::Quiet) DeliverExits(exits);
}

void PhysicsState::RebuildCollider(Collider2D& collider) {
    if (!collider.IsAttached()) return;
    PhysicsBody& body = *collider._slot->body;
    std::vector<PendingExit> unused;
    EndPairs(collider, ExitMode::Limbo, unused);
    DestroyFixtures(collider);
    BuildFixtures(collider);
    RefreshMass(body);
    body.Edit().SetAwake(true);
    WakeAround(body);
}

void PhysicsState::SwitchTrigger(Collider2D& collider) {
    // A sensor flag flipped in place would carry Box2D's contact over unchanged, with no Begin for the
    // new kind of contact; leaving and rejoining gives the Exit now and the Enter at the next step.
    Weak<Collider2D> weak(&collider);
    DetachCollider(collider, ExitMode::Immediate);
    if (weak.Get()) AttachCollider(collider);
}

void PhysicsState::RefilterCollider(Collider2D& collider) {
    if (!collider.IsAttached()) return;
    ColliderSlot& slot = *collider._slot;
    slot.layer = LayerIndex(collider.GetGameObject());
    StaysChanged();  // which of its pairs share a layer, and so take stays, may have changed
    if (SolvesAsDrop(collider) != slot.drop) {
        RebuildCollider(collider);
        return;
    }
    // Existing contacts are filtered again and new pairs searched at the next step.
    for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
    slot.body->Edit().SetAwake(true);
    WakeAround(*slot.body);
}

void PhysicsState::RefreshSurface(Collider2D& collider) {
    if (!collider.IsAttached()) return;
    ColliderSlot& slot = *collider._slot;
    for (b2Fixture* fixture : slot.fixtures) {
        fixture->SetFriction(collider._friction);
        fixture->SetRestitution(collider._bounciness);
        fixture->SetDensity(collider._density / (Metres() * Metres()));
    }
    // Contacts mix the two surfaces when they begin; mix them again.
    slot.body->Edit();  // a drop takes its surface from the collider when next gathered
    for (b2ContactEdge* edge = slot.body->box2d->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (ColliderOf(contact->GetFixtureA()) != &collider &&
            ColliderOf(contact->GetFixtureB()) != &collider)
            continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
    RefreshMass(*slot.body);
}

void PhysicsState::BuildFixtures(Collider2D& collider) {
    ColliderSlot& slot = *collider._slot;
    const GameObject& object = collider.GetGameObject();
    slot.scale = object.LossyScale();
    const GameObject& bodyObject = *slot.body->object;
    if (&object != &bodyObject) {
        slot.placePosition =
            Rotate(object.Position().XY() - bodyObject.Position().XY(), -bodyObject.Rotation());
        slot.placeRotation = object.Rotation() - bodyObject.Rotation();
    }
    b2FixtureDef def;
    def.friction = collider._friction;
    def.restitution = collider._bounciness;
    def.restitutionThreshold = settings.bounceThreshold * Metres();
    // Density is per square game unit; Box2D's is per square metre.
    def.density = collider._density / (Metres() * Metres());
    def.isSensor = collider._trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    bool drop = SolvesAsDrop(collider);
    if (drop) {
        ShapeBuilder capture(collider, *slot.body, Metres(), def, slot.fixtures);
        capture.CaptureCircle(&slot.circle);
        collider.BuildShapes(capture);
        drop = capture.CapturedOneCircle();
    }
    if (!drop) {
        ShapeBuilder builder(collider, *slot.body, Metres(), def, slot.fixtures);
        collider.BuildShapes(builder);
    }
    MarkDrop(slot, drop);
}

void PhysicsState::DestroyFixtures(Collider2D& collider) {
    ColliderSlot& slot = *collider._slot;
    for (b2Fixture* fixture : slot.fixtures) slot.body->box2d->DestroyFixture(fixture);
    slot.fixtures.clear();
    MarkDrop(slot, false);
}

bool PhysicsState::ShapeMoved(const Collider2D& collider) const {
    const ColliderSlot& slot = *collider._slot;
    const GameObject& object = collider.GetGameObject();
    if (!(object.LossyScale() == slot.scale)) return true;
    const GameObject& bodyObject = *slot.body->object;
    if (&object == &bodyObject) return false;
    Vec2 place = Rotate(object.Position().XY() - bodyObject.Position().XY(), -bodyObject.Rotation());
    float turn = object.Rotation() - bodyObject.Rotation();
    return Vec2::Distance(place, slot.placePosition) > PLACE_TOLERANCE ||
           std::fabs(turn - slot.placeRotation) > PLACE_TOLERANCE;
}

namespace {

// The parents' transform versions folded with their identities, so a move of any of them, or a new
// parent, changes it.
std::uint64_t ParentsKey(const GameObject& object) {
    std::uint64_t key = 0;
    for (const GameObject* p = object.Parent(); p; p = p->Parent())
        key = (key ^ reinterpret_cast<std::uintptr_t>(p) ^ (p->TransformVersion() << 1)) *
              0x9E3779B97F4A7C15ull;
    return key;
}

}  // namespace

// Drops share a few parents: the key of each parent's chain is worked out once, until an object with
// children of its own moves.
std::uint64_t PhysicsState::ParentsKeys::Of(const GameObject& object) {
    const GameObject* parent = object.Parent();
    if (!parent) return 0;
    if (parent != _parent) {
        _parent = parent;
        _key = ParentsKey(object);
    }
    return _key;
}

bool PhysicsState::ObjectTouched(const PhysicsBody& body, ParentsKeys& keys) {
    return body.object->TransformVersion() != body.syncedVersion ||
           keys.Of(*body.object) != body.syncedParents;
}

void PhysicsState::RememberVersions(PhysicsBody& body, ParentsKeys& keys) {
    body.syncedVersion = body.object->TransformVersion();
    body.syncedParents = keys.Of(*body.object);
}

void PhysicsState::WakeAround(PhysicsBody& body) {
    // Box2D wakes both bodies of a touching contact it destroys, but not sleeping bodies whose support
    // is moved or refiltered, and a static body never carries a wake-up through its contacts: do it
    // here, for what it touched and, for a static body, what now overlaps it.
    for (b2ContactEdge* edge = body.box2d->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    if (body.box2d->GetType() != b2_staticBody) return;
    struct Waker : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetBody() != self) fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = body.box2d;
    for (b2Fixture* fixture = body.box2d->GetFixtureList(); fixture; fixture = fixture->GetNext())
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            world.QueryAABB(&waker, fixture->GetAABB(child));
}

// ---------------------------------------------------------------- layers

bool PhysicsState::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    int layerA = ColliderOf(fixtureA)->_slot->layer;
    int layerB = ColliderOf(fixtureB)->_slot->layer;
    return (layerMasks[layerA] >> layerB) & 1u;
}

bool PhysicsState::LayerMaskHas(std::uint32_t mask, const Collider2D& collider) const {
    return (mask >> collider._slot->layer) & 1u;
}

void PhysicsState::RefilterAll() {
    for (auto& body : _bodies) {
        for (b2Fixture* fixture = body->box2d->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
        body->Edit().SetAwake(true);
    }
}

// ---------------------------------------------------------------- pairs

PairKey PhysicsState::KeyOf(const Collider2D& a, const Collider2D& b) {
    return PairKey::Of(a.Id(), b.Id());
}

ContactPair& PhysicsState::InsertPair(PairKey key, Collider2D& low, Collider2D& high, bool sensor) {
    ContactPair& pair = _pairs.Insert(key);
    SetUpPair(pair, low, high, sensor);
    return pair;
}

void PhysicsState::SetUpPair(ContactPair& pair, Collider2D& low, Collider2D& high, bool sensor) {
    pair.low = Weak<Collider2D>(&low);
    pair.high = Weak<Collider2D>(&high);
    pair.lowBody = low._slot->body;
    pair.highBody = high._slot->body;
    pair.sensor = sensor;
    ++low._slot->pairs;
    ++high._slot->pairs;
    // Whether it takes stays, while both colliders are at hand.
    pair.staysVersion = _staysVersion;
    pair.staysWanted = WantsStays(low, high) || WantsStays(high, low);
    pair.quiet = Quiet(low, high);
    if (!pair.staysWanted) _pairs.TakesNoStays(_pairs.IndexOf(pair));
}

void PhysicsState::BeginTouch(ContactPair& pair, b2Contact* contact, Vec2 relativeVelocity) {
    pair.contact = contact;
    if (++pair.touching != 1) return;
    if (pair.limbo && pair.told) {
        pair.limbo = false;  // a rebuilt collider still touches: nothing to tell
        return;
    }
    RefreshStays(pair);
    if (pair.quiet) {
        pair.unheard = true;
        return;
    }
    _events.push_back({pair.key, _pairs.IndexOf(pair), EventKind::Enter, relativeVelocity});
    pair.stamp = _stepIndex;
}

void PhysicsState::EndTouch(ContactPair& pair, b2Contact* contact) {
    if (pair.contact == contact) pair.contact = nullptr;
    if (pair.touching > 0 && --pair.touching == 0) {
        _events.push_back({pair.key, _pairs.IndexOf(pair), EventKind::Exit, {}});
        pair.stamp = _stepIndex;
    }
}

void PhysicsState::ErasePair(PairKey key) {
    if (ContactPair* pair = _pairs.Find(key)) ErasePair(*pair);
}

void PhysicsState::ErasePair(ContactPair& pair) {
    if (pair.dropTouch) _dropContactsStale = true;
    // Pairs are ended before either collider detaches, so both are still here.
    if (Collider2D* low = pair.low.Get()) --low->_slot->pairs;
    if (Collider2D* high = pair.high.Get()) --high->_slot->pairs;
    PairKey key = pair.key;  // the erase moves another pair into this one's place
    _pairs.Erase(key);
}

void PhysicsState::EndPairs(Collider2D& collider, ExitMode mode, std::vector<PendingExit>& exits) {
    ColliderSlot& slot = *collider._slot;
    ++_epoch;
    if (slot.pairs == 0) return;
    // The body's touching contacts lead to the pairs cheaply.
    for (b2ContactEdge* edge = slot.body->box2d->GetContactList(); edge && slot.pairs > 0;
         edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a != &collider && b != &collider) continue;
        EndPair(KeyOf(*a, *b), mode, exits);
    }
    // Pairs whose Exit is still queued, and the drop solver's, have no touching contact: find them in
    // the table.
    if (slot.pairs == 0 || (mode == ExitMode::Limbo && settings.dropLayers == 0)) return;
    _pairs.KeysOf(collider.Id(), _endingKeys);
    for (PairKey key : _endingKeys) EndPair(key, mode, exits);
}

void PhysicsState::EndPair(PairKey key, ExitMode mode, std::vector<PendingExit>& exits) {
    ContactPair* pair = _pairs.Find(key);
    if (!pair) return;
    ++_epoch;
    // A sleeping drop that loses what it rested on (a gate opened, a shape rebuilt) must fall.
    for (const Weak<Collider2D>* side : {&pair->low, &pair->high})
        if (Collider2D* c = side->Get(); c && c->IsAttached() && c->_slot->drop) Wake(*c->_slot->body);
    switch (mode) {
        case ExitMode::Limbo:
            pair->touching = 0;
            pair->contact = nullptr;
            if (pair->dropTouch) _dropContactsStale = true;
            pair->dropTouch = false;
            if (!pair->limbo) {
                pair->limbo = true;
                _limbo.push_back(key);
            }
            return;
        case ExitMode::Immediate:
            if (pair->told) {
                PendingExit exit;
                exit.low = pair->low;
                exit.high = pair->high;
                Collider2D* low = pair->low.Get();
                Collider2D* high = pair->high.Get();
                exit.lowBody = Weak<Rigidbody2D>(low ? low->AttachedRigidbody() : nullptr);
                exit.highBody = Weak<Rigidbody2D>(high ? high->AttachedRigidbody() : nullptr);
                exit.relativeVelocity =
                    (high ? VelocityOf(*high) : Vec2{}) - (low ? VelocityOf(*low) : Vec2{});
                exit.sensor = pair->sensor;
                exit.told = pair->told;
                exits.push_back(std::move(exit));
            }
            ErasePair(key);
            return;
        case ExitMode::Quiet:
            ErasePair(key);
            return;
    }
}

Vec2 PhysicsState::VelocityOf(const Collider2D& collider) const {
    if (!collider.IsAttached()) return {};
    return ToUnits(MotionOf(*collider._slot->body).velocity);
}

bool PhysicsState::Live(const Collider2D* collider) const {
    return collider && !collider->IsDestroying() && collider->IsAttached() && collider->IsActiveAndEnabled();
}

// ---------------------------------------------------------------- contact listener

void PhysicsState::BeginContact(b2Contact* contact) {
    // Outside b2World::Step the callers (fixture and body destruction, type changes) settle the pairs
    // themselves.
    if (!_stepping) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Vec2 relative = ToUnits(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
    _raw.push_back(
        {ColliderOf(fa), ColliderOf(fb), contact, relative, true, fa->IsSensor() || fb->IsSensor()});
}

void PhysicsState::EndContact(b2Contact* contact) {
    if (!_stepping) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    _raw.push_back({ColliderOf(fa), ColliderOf(fb), contact, {}, false, fa->IsSensor() || fb->IsSensor()});
}

// ---------------------------------------------------------------- the step

void PhysicsState::Step(float dt) {
    Clock::time_point start = Clock::now();
    ++_stepIndex;
    PhysicsStepSplit& split = lastSplit;
    split = {};
    Lap lap;

    // 1. Bodies follow objects moved by code; rebuilt shapes; queued moves.
    SyncFromObjects(dt);
    split.sync = lap.Next();

    // 2. Box2D, in substeps. Only the contact listener and filter run inside, and they only record.
    _stepping = true;
    float h = dt / static_cast<float>(settings.substeps);
    for (int i = 0; i < settings.substeps; ++i)
        world.Step(h, settings.velocityIterations, settings.positionIterations);
    world.ClearForces();
    _stepping = false;
    split.box2d = lap.Next();
    StepDrops(dt);
    split.drops = lap.Next() - split.dropSolver;
    lastSolveMicroseconds = split.box2d + split.dropSolver;

    // 3. Poses back to the objects.
    WriteToObjects();
    split.writeBack = lap.Next();

    // 4. Recorded begins and ends become pair events, plus a stay for every pair still touching.
    ProcessContacts();
    split.contacts = lap.Next();

    // 5. Game code runs.
    DeliverEvents();
    split.events = lap.Next();
    lastTotalMicroseconds = MicrosecondsSince(start);
}

void PhysicsState::SyncFromObjects(float dt) {
    ParentsKeys keys;  // nothing here moves an object
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        PhysicsBody& body = *_bodies[i];
        if (!body.simulated) continue;
        const GameObject& object = *body.object;
        bool touched = ObjectTouched(body, keys);
        if (touched) {
            Vec2 position = object.Position().XY();
            float rotation = object.Rotation();
            if (!(position == body.syncedPosition) || rotation != body.syncedRotation) {
                b2Body& b = body.Edit();
                b.SetTransform(ToMetres(position), rotation * DEG_TO_RAD);
                body.syncedPosition = position;
                body.syncedRotation = rotation;
                b.SetAwake(true);
                WakeAround(body);
            }
            RememberVersions(body, keys);
        }
        // A collider on the body's own object can only have changed with it; one on a child object
        // may have moved on its own. A drop's collider is on its own object.
        if (touched || !body.drop) {
            for (std::size_t c = 0; c < body.colliders.size(); ++c) {
                Collider2D& collider = *body.colliders[c];
                bool mayHaveMoved = touched || &collider.GetGameObject() != &object;
                if (mayHaveMoved && ShapeMoved(collider)) RebuildCollider(collider);
            }
        }
        if (body.moveQueued || body.rotateQueued) ApplyQueuedMove(body, dt);
    }
}

// MovePosition / MoveRotation: the speeds that reach the target over this step, the body's own
// restored after it.
void PhysicsState::ApplyQueuedMove(PhysicsBody& body, float dt) {
    if (dt > 0 && body.box2d->GetType() != b2_staticBody) {
        b2Body& b = body.Edit();
        body.ownVelocity = b.GetLinearVelocity();
        body.ownAngularVelocity = b.GetAngularVelocity();
        body.restoreVelocity = true;
        if (body.moveQueued) b.SetLinearVelocity((1.0f / dt) * (ToMetres(body.moveTarget) - b.GetPosition()));
        if (body.rotateQueued) b.SetAngularVelocity((body.rotateTarget * DEG_TO_RAD - b.GetAngle()) / dt);
        b.SetAwake(true);
    }
    body.moveQueued = body.rotateQueued = false;
}

void PhysicsState::WriteToObjects() {
    // Drops share a few parents: each parent's world pose is worked out once, until an object with
    // children of its own is moved.
    const GameObject* framed = nullptr;
    GameObject::Frame frame;
    ParentsKeys keys;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        PhysicsBody& body = *_bodies[i];
        if (body.restoreVelocity) {
            b2Body& b = body.Edit();
            b.SetLinearVelocity(body.ownVelocity);
            b.SetAngularVelocity(body.ownAngularVelocity);
            body.restoreVelocity = false;
        }
        if (!body.rigidbody || !body.simulated) continue;
        // A drop the solver moved is awake and dynamic, and has its pose in its record.
        const b2Body& b = *body.box2d;
        if (!body.recordAhead && (!b.IsAwake() || b.GetType() == b2_staticBody)) continue;
        Motion motion = MotionOf(body);
        Vec2 position = ToUnits(motion.position);
        float rotation = motion.angle * RAD_TO_DEG;
        if (position == body.syncedPosition && rotation == body.syncedRotation) continue;
        GameObject& object = *body.object;
        const GameObject* parent = object.Parent();
        if (!parent) {
            object.SetPosition({position.x, position.y, object.Position().z});
            if (rotation != body.syncedRotation) object.SetRotation(rotation);
            body.syncedPosition = position;
            body.syncedRotation = rotation;
        } else {
            if (parent != framed) {
                frame = parent->WorldFrame();
                framed = parent;
            }
            // As SetPosition and SetRotation would; through the parent's transform the pose comes
            // back rounded, so remember what the object holds.
            Vec3 local = object.LocalPosition();
            Vec2 xy = frame.ToLocal(position);
            object.SetLocalPosition({xy.x, xy.y, (frame.z + local.z) - frame.z});
            if (rotation != body.syncedRotation) object.SetLocalRotation(rotation - frame.rotation);
            body.syncedPosition = frame.ToWorld(xy);
            body.syncedRotation = frame.rotation + object.LocalRotation();
        }
        if (object.HasChildren()) {
            framed = nullptr;
            keys.Forget();
        }
        RememberVersions(body, keys);
    }
}

void PhysicsState::ProcessContacts() {
    _events.clear();
    for (const RawContact& raw : _raw) {
        if (!raw.a) {
            if (ContactPair* pair = _pairs.Find(raw.key, raw.hint)) {
                if (raw.begin)
                    BeginTouch(*pair, nullptr, raw.relativeVelocity);
                else
                    EndTouch(*pair, nullptr);
            }
            continue;
        }
        PairKey key = KeyOf(*raw.a, *raw.b);
        bool aIsLow = raw.a->Id() == key.low;
        ContactPair* pair = _pairs.Find(key, raw.hint);
        if (!raw.begin) {
            if (pair) EndTouch(*pair, raw.contact);
            continue;
        }
        Collider2D& low = aIsLow ? *raw.a : *raw.b;
        Collider2D& high = aIsLow ? *raw.b : *raw.a;
        if (!pair) pair = &InsertPair(key, low, high, raw.sensor);
        if (pair->touching == 0) {
            // A collider may have moved to another body while its pair waited in limbo.
            pair->lowBody = low._slot->body;
            pair->highBody = high._slot->body;
        }
        BeginTouch(*pair, raw.contact, aIsLow ? raw.relativeVelocity : raw.relativeVelocity * -1.0f);
    }
    _raw.clear();

    // Rebuilt colliders' pairs that did not touch again have ended.
    for (PairKey key : _limbo) {
        ContactPair* pair = _pairs.Find(key);
        if (!pair || !pair->limbo) continue;
        pair->limbo = false;
        if (pair->touching == 0) {
            _events.push_back({key, _pairs.IndexOf(*pair), EventKind::Exit, {}});
            pair->stamp = _stepIndex;
        }
    }
    _limbo.clear();

    // One stay per pair that touched before this step and still does, unless both bodies sleep or
    // neither side wants stays.
    if (_mayStayVersion != _staysVersion) {
        _pairs.AllMayStay();
        _mayStayVersion = _staysVersion;
    }
    for (std::size_t i = 0; i < _pairs.Size(); ++i) {
        // Most pairs of a settled pile take none, and neither they nor their colliders need be
        // visited to know.
        if (!_pairs.MayStay(i)) continue;
        ContactPair& pair = _pairs.At(i);
        if (pair.touching == 0 || pair.stamp == _stepIndex) continue;
        if (!pair.told) {
            if (pair.unheard) HearUnheard(i, pair);
            continue;
        }
        RefreshStays(pair);
        if (!pair.staysWanted) {
            _pairs.TakesNoStays(i);
            continue;
        }
        // A pair in the table has both sides attached (delivery checks them again). One the drop
        // solver found has a drop of this step on one side, awake unless some drop slept at its start.
        bool awake = (pair.dropTouch && !_anyAsleep) || Awake(*pair.lowBody) || Awake(*pair.highBody);
        if (!awake) continue;
        _events.push_back({pair.key, i, EventKind::Stay, {}});
    }
}

bool PhysicsState::WantsStays(const Collider2D& own, const Collider2D& other) {
    return own._stayEvents &&
           ((own._ownLayerStays && own._ownLayerContacts) || own._slot->layer != other._slot->layer);
}

bool PhysicsState::Quiet(const Collider2D& low, const Collider2D& high) {
    return !low._ownLayerContacts && !high._ownLayerContacts && low._slot->layer == high._slot->layer;
}

void PhysicsState::HearingChanged(Collider2D& collider) {
    StaysChanged();
    if (collider._slot->drop) collider._slot->body->Edit();
}

void PhysicsState::RefreshStays(ContactPair& pair) {
    if (pair.staysVersion == _staysVersion) return;
    const Collider2D* l = pair.low.Get();
    const Collider2D* h = pair.high.Get();
    pair.staysVersion = _staysVersion;
    pair.staysWanted = l && h && (WantsStays(*l, *h) || WantsStays(*h, *l));
    pair.quiet = l && h && Quiet(*l, *h);
}

void PhysicsState::HearUnheard(std::size_t index, ContactPair& pair) {
    RefreshStays(pair);
    if (pair.quiet) {
        _pairs.TakesNoStays(index);  // until a collider changes what it hears
        return;
    }
    const Collider2D* l = pair.low.Get();
    const Collider2D* h = pair.high.Get();
    if (!l || !h) return;
    pair.unheard = false;
    _events.push_back({pair.key, index, EventKind::Enter, VelocityOf(*h) - VelocityOf(*l)});
    pair.stamp = _stepIndex;
}

void PhysicsState::DeliverEvents() {
    // Until a collider leaves or has its pairs ended for it (which moves the epoch), every collider in
    // the table is attached, active and enabled: only a destruction marked since needs looking for.
    // A pair that stops touching changes neither side.
    const std::uint64_t startEpoch = _epoch;
    auto live = [&](const Collider2D* c) {
        return c && (_epoch == startEpoch ? !c->IsDestroying() : Live(c));
    };
    // One description of the collision and one record of the touch, handed to each event's handlers
    // in turn.
    Collision2D collision;
    TouchSource touch;
    touch.state = this;
    // Indexes, not iterators: nothing adds to _events during delivery, but handlers do change the
    // pair table, so every event looks its pair up again.
    for (std::size_t i = 0; i < _events.size(); ++i) {
        PairEvent event = _events[i];
        ContactPair* pair = _pairs.Find(event.key, event.hint);
        if (!pair) continue;
        if (event.kind == EventKind::Exit) {
            DeliverExit(*pair, touch, collision);
            continue;
        }
        // An Enter needs its pair touching; a Stay may find it set aside since it was queued (a
        // handler rebuilt a collider), and delivered while both colliders are still here.
        bool enter = event.kind == EventKind::Enter;
        if (enter ? pair->touching == 0 : !Deliverable(*pair)) continue;
        Collider2D* low = pair->low.Peek();
        Collider2D* high = pair->high.Peek();
        if (enter == (pair->told != 0) || !live(low) || !live(high)) continue;
        Delivery delivery{pair->sensor,
                          &event.key,
                          _pairs.IndexOf(*pair),
                          pair->told,
                          {low, nullptr, pair->lowBody->rigidbody, pair->lowBody->object},
                          {high, nullptr, pair->highBody->rigidbody, pair->highBody->object},
                          enter ? &event.relativeVelocity : nullptr};
        if (enter)
            Deliver<EventKind::Enter>(delivery, touch, collision);
        else
            Deliver<EventKind::Stay>(delivery, touch, collision);
    }
    _events.clear();
}

void PhysicsState::DeliverExit(ContactPair& pair, TouchSource& touch, Collision2D& collision) {
    // The pair may be erased now: its colliders are held by weak references for the delivery.
    Weak<Collider2D> low = pair.low;
    Weak<Collider2D> high = pair.high;
    const std::uint8_t told = pair.told;
    const bool sensor = pair.sensor;
    // A pair that ended and began again within the step stays, for the Enter queued after.
    if (pair.touching == 0) {
        ErasePair(pair);
    } else {
        pair.told = 0;
    }
    Collider2D* l = low.Get();
    Collider2D* h = high.Get();
    if (!told || !l || !h) return;
    Deliver<EventKind::Exit>({sensor,
                              nullptr,
                              0,
                              told,
                              {l, &low, l->AttachedRigidbody(), nullptr},
                              {h, &high, h->AttachedRigidbody(), nullptr},
                              nullptr},
                             touch, collision);
}

void PhysicsState::DeliverExits(std::vector<PendingExit>& exits) {
    Collision2D collision;
    TouchSource touch;
    touch.state = this;
    for (PendingExit& exit : exits)
        Deliver<EventKind::Exit>({exit.sensor,
                                  nullptr,
                                  0,
                                  exit.told,
                                  {nullptr, &exit.low, exit.lowBody.Get(), nullptr},
                                  {nullptr, &exit.high, exit.highBody.Get(), nullptr},
                                  &exit.relativeVelocity},
                                 touch, collision);
}

bool PhysicsState::Deliverable(const ContactPair& pair) {
    return pair.touching > 0 || (pair.low.Get() && pair.high.Get());
}

ContactPair* PhysicsState::DeliverablePair(const PairKey& key, std::size_t hint) {
    ContactPair* pair = _pairs.Find(key, hint);
    return pair && Deliverable(*pair) ? pair : nullptr;
}

// Each kind of event has its own copy of the delivery below, so a Stay, the bulk of them, takes no
// branch that only an Enter or an Exit needs.
template <PhysicsState::EventKind K>
void PhysicsState::Deliver(const Delivery& event, TouchSource& touch, Collision2D& collision) {
    // Rigidbodies and objects are reached through raw pointers: they cannot be freed while the
    // colliders below or on them are alive, which the pair's touching (an Exit: the colliders' weak
    // references) vouches for.
    touch.Begin(event.key, event.low.weak, event.high.weak, event.relativeVelocity);
    // Both sides' handlers get the one description in turn, each side setting its own view.
    for (int side = 0; side < 2; ++side) {
        bool lowSide = side == 0;
        std::uint8_t bit = lowSide ? TOLD_LOW : TOLD_HIGH;
        if constexpr (K == EventKind::Enter) {
            // The pair was live when its delivery began, and each side's delivery tells whether it
            // still is: the side not yet told of an ended pair never hears of it.
            ContactPair* pair = DeliverablePair(*event.key, event.hint);
            if (!pair) return;
            pair->told |= bit;
        } else if (!(event.told & bit)) {
            continue;
        } else if (K == EventKind::Stay && !WantsStays(*(lowSide ? event.low : event.high).collider,
                                                       *(lowSide ? event.high : event.low).collider)) {
            continue;
        }
        if (!DeliverSide<K>(event, lowSide, touch, collision)) return;
    }
}

template <PhysicsState::EventKind K>
void PhysicsState::CallHook(Component& component, bool sensor, Collider2D& other, Collision2D& collision) {
    if (sensor) {
        if constexpr (K == EventKind::Enter) component.OnTriggerEnter2D(other);
        if constexpr (K == EventKind::Stay) component.OnTriggerStay2D(other);
        if constexpr (K == EventKind::Exit) component.OnTriggerExit2D(other);
        return;
    }
    collision.collider = &other;
    collision.gameObject = &other.GetGameObject();
    if constexpr (K == EventKind::Enter) component.OnCollisionEnter2D(collision);
    if constexpr (K == EventKind::Stay) component.OnCollisionStay2D(collision);
    if constexpr (K == EventKind::Exit) component.OnCollisionExit2D(collision);
}

template <PhysicsState::EventKind K>
bool PhysicsState::StillLive(const Delivery& event, const EventSide& own, const EventSide& other,
                             std::uint64_t& checked) {
    if constexpr (K == EventKind::Exit) {
        return own.Current() && other.Current();
    } else {
        // Nothing left or had its pairs ended since the pair was last found touching: both colliders
        // are still attached, and only a destruction marked since stops the delivery.
        if (_epoch == checked) return !own.collider->IsDestroying() && !other.collider->IsDestroying();
        return StillLiveAfterChange(event, own, other, checked);
    }
}

bool PhysicsState::StillLiveAfterChange(const Delivery& event, const EventSide& own, const EventSide& other,
                                        std::uint64_t& checked) {
    checked = _epoch;
    return DeliverablePair(*event.key) && Live(own.collider) && Live(other.collider);
}

template <PhysicsState::EventKind K>
[[gnu::always_inline]] inline bool PhysicsState::DeliverSide(const Delivery& event, bool ownIsLow,
                                                             TouchSource& touch, Collision2D& collision) {
    const EventSide& ownSide = ownIsLow ? event.low : event.high;
    const EventSide& otherSide = ownIsLow ? event.high : event.low;
    Collider2D* ownCollider = ownSide.Current();
    Collider2D* otherCollider = otherSide.Current();
    if (!ownCollider || !otherCollider) return false;
    // Live as the side begins (the event's checks or the last side's answer): only a hook can
    // change that, so the checks follow each call.
    std::uint64_t checked = _epoch;

    // The collider's object, and the rigidbody's when that is another one.
    Rigidbody2D* ownBody = ownSide.rigidbody;
    GameObject* bodyObject = ownSide.bodyObject ? ownSide.bodyObject
                             : ownBody          ? &ownBody->GetGameObject()
                                                : nullptr;
    GameObject* receivers[2] = {&ownCollider->GetGameObject(), nullptr};
    if (ownBody && bodyObject != receivers[0]) receivers[1] = bodyObject;

    // One description of the collision for every handler on this side: it reads the contact only
    // when one of them asks.
    collision.rigidbody = otherSide.rigidbody;
    collision.ownCollider = ownCollider;
    collision.ownRigidbody = ownBody;
    collision._source = &touch;
    collision._ownIsLow = ownIsLow;

    for (GameObject* object : receivers) {
        if (!object) continue;
        const auto& components = object->Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            // Compared by address only: a handler may have destroyed them.
            if (component == static_cast<Component*>(ownCollider) ||
                component == static_cast<Component*>(ownBody))
                continue;
            // While the pair is live its objects are active; an Exit may find them deactivated.
            if (K == EventKind::Exit && (object->IsDestroying() || !object->ActiveInHierarchy())) break;
            if (component->IsDestroying() || !component->IsEnabled()) continue;
            CallHook<K>(*component, event.sensor, *otherCollider, collision);
            if (!StillLive<K>(event, ownSide, otherSide, checked)) return false;
            if constexpr (K == EventKind::Exit) otherCollider = otherSide.Current();
        }
    }
    return true;
}

Vec2 PhysicsState::RelativeVelocity(const TouchSource& touch) {
    const Collider2D* l = nullptr;
    const Collider2D* h = nullptr;
    if (!touch.key) {
        l = touch.low->Get();
        h = touch.high->Get();
    } else if (const ContactPair* pair = DeliverablePair(*touch.key)) {
        l = pair->low.Peek();
        h = pair->high.Peek();
    }
    return (h ? VelocityOf(*h) : Vec2{}) - (l ? VelocityOf(*l) : Vec2{});
}

void PhysicsState::ReadTouch(TouchSource& touch) {
    ContactPair* pair = touch.key ? DeliverablePair(*touch.key) : nullptr;
    if (!pair) return;
    const Collider2D* low = pair->low.Peek();
    const Collider2D* high = pair->high.Peek();
    if (!low->IsAttached() || !high->IsAttached()) return;
    if (low->_slot->drop || high->_slot->drop) {
        ReadDropTouch(touch, *low, *high);
        return;
    }
    b2Contact* contact = pair->contact;
    if (!contact || !contact->IsTouching()) {
        // The pair's remembered contact ended while another of its shapes still touches: look it up.
        contact = nullptr;
        for (b2ContactEdge* edge = low->_slot->body->box2d->GetContactList(); edge; edge = edge->next) {
            const Collider2D* a = ColliderOf(edge->contact->GetFixtureA());
            const Collider2D* b = ColliderOf(edge->contact->GetFixtureB());
            if (edge->contact->IsTouching() && ((a == low && b == high) || (a == high && b == low))) {
                contact = edge->contact;
                break;
            }
        }
        if (!contact) return;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch.pointCount = std::min(contact->GetManifold()->pointCount, Collision2D::MAX_POINTS);
    for (int i = 0; i < touch.pointCount; ++i) touch.points[i] = ToUnits(manifold.points[i]);
    // Box2D's normal points from fixture A to fixture B.
    Vec2 normal{manifold.normal.x, manifold.normal.y};
    bool lowIsA = ColliderOf(contact->GetFixtureA()) == low;
    touch.normal = touch.pointCount > 0 ? (lowIsA ? normal * -1.0f : normal) : Vec2{};
}

void TouchSource::Fill(const Collision2D& collision) {
    if (!read) {
        read = true;
        pointCount = 0;
        normal = {};
        if (key) state->ReadTouch(*this);
    }
    if (!velocityKnown) {
        velocityKnown = true;
        relativeVelocity = state->RelativeVelocity(*this);
    }
    float towardsOwn = collision._ownIsLow ? 1.0f : -1.0f;
    collision._pointCount = pointCount;
    for (int i = 0; i < pointCount; ++i) collision._points[i] = points[i];
    collision._normal = normal * towardsOwn;
    collision._relativeVelocity = relativeVelocity * towardsOwn;
}

}  // namespace engine::detail
