// The part of PhysicsState that hands drops to the drop solver (DropSolver.h) and reports what they
// touch as the rest of the physics layer reports Box2D's contacts.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {
namespace {
constexpr std::size_t DROP_PAIRS_RESERVED = 3;

// Whether two records of a drop differ in which of its pairs are quiet (PhysicsState::QuietDrops).
bool HearsDifferently(const SolverDrop& a, const SolverDrop& b) {
    return a.layer != b.layer || a.hearsOwnLayer != b.hearsOwnLayer;
}
}  // namespace

// ---------------------------------------------------------------- which colliders are drops

bool PhysicsState::SolvesAsDrop(const Collider2D& collider) const {
    const ColliderSlot& slot = *collider._slot;
    const PhysicsBody& body = *slot.body;
    if (!(settings.dropLayers >> slot.layer & 1u) || collider._trigger || !body.rigidbody) return false;
    const Rigidbody2D& rb = *body.rigidbody;
    return rb._type == BodyType2D::Dynamic && !rb._continuous && body.colliders.size() == 1 &&
           &collider.GetGameObject() == body.object && collider._offset == Vec2{} &&
           dynamic_cast<const CircleCollider2D*>(&collider);
}

void PhysicsState::MarkDrop(ColliderSlot& slot, bool drop) {
    slot.drop = drop;
    if (slot.body->drop == drop) return;
    if (!drop) ForgetDrop(*slot.body);
    slot.body->drop = drop;
    MoveBody(*slot.body, drop ? dropRecords : world);
    UpdateEnabled(*slot.body);
}

// The same body made again in the other world: pose, speeds, settings, mass and shapes. Forces added
// since the last step are lost; a body changes worlds only when its collider is rebuilt.
void PhysicsState::MoveBody(PhysicsBody& body, b2World& to) {
    b2Body& from = body.Edit();
    if (from.GetWorld() == &to) return;
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    def.userData = from.GetUserData();
    b2MassData mass;
    from.GetMassData(&mass);
    b2Body* moved = to.CreateBody(&def);
    for (Collider2D* collider : body.colliders)
        for (b2Fixture*& fixture : collider->_slot->fixtures) {
            b2FixtureDef copy;
            copy.shape = fixture->GetShape();
            copy.friction = fixture->GetFriction();
            copy.restitution = fixture->GetRestitution();
            copy.restitutionThreshold = fixture->GetRestitutionThreshold();
            copy.density = fixture->GetDensity();
            copy.isSensor = fixture->IsSensor();
            copy.filter = fixture->GetFilterData();
            copy.userData = fixture->GetUserData();
            fixture = moved->CreateFixture(&copy);
        }
    if (def.type == b2_dynamicBody) moved->SetMassData(&mass);
    from.GetWorld()->DestroyBody(&from);
    body.box2d = moved;
}

// Box2D simulates a body that is simulated and not a drop; a drop's body stays disabled there.
void PhysicsState::UpdateEnabled(PhysicsBody& body) {
    bool enabled = body.simulated && !body.drop;
    if (body.box2d->IsEnabled() != enabled) body.Edit().SetEnabled(enabled);
}

void PhysicsState::RequalifyDrop(Collider2D& collider) {
    if (collider.IsAttached() && SolvesAsDrop(collider) != collider._slot->drop) RebuildCollider(collider);
}

void PhysicsState::RequalifyDrops() {
    for (std::size_t b = 0; b < _bodies.size(); ++b) {
        PhysicsBody& body = *_bodies[b];
        for (std::size_t c = 0; c < body.colliders.size(); ++c) RequalifyDrop(*body.colliders[c]);
    }
}

// ---------------------------------------------------------------- the step

void PhysicsState::StepDrops(float dt) {
    if (settings.dropLayers == 0 && _dropTouching == 0) {
        _dropContactsStale = true;  // the next report has no last one to go by
        return;
    }
    // Drops woken since the last step (forces, teleports, what held them gone) wake the sleepers they
    // touched before the solver moves them apart.
    if (_anyAsleep) WakeTouchingSleepers();
    GatherDrops();
    // A drop in a pile touches about six others: three pairs a drop, each pair counted once. Room for
    // them is made before the pour fills the table.
    _pairs.ReserveFor(DROP_PAIRS_RESERVED * _drops.size());
    if (!_drops.empty()) {
        GatherObstacles();
        DropSolverSettings s;
        s.substeps = settings.dropSubsteps;
        s.sweeps = settings.dropSweeps;
        s.slop = b2_linearSlop;
        s.bounceSpeed = settings.bounceThreshold * Metres();
        Clock::time_point start = Clock::now();
        _dropSolver.Step(_drops, _obstacles, layerMasks.data(), world.GetGravity(), dt, s);
        lastSplit.dropSolver = MicrosecondsSince(start);
        WriteDrops(dt);
    }
    RecordDropTouches();
    if (_anyAsleep) WakeTouchingSleepers();
}

// As in one of Box2D's islands, a sleeping drop touching an awake one wakes, and so on through the
// pile, so drops put to sleep fall together when what holds them goes. The last report's lists hold
// every touch of two drops, the quiet ones too; a drop that has left the drops since counts as awake,
// so what rested on it falls.
void PhysicsState::WakeTouchingSleepers() {
    auto awake = [this](const PhysicsBody* body) { return !body || Awake(*body); };
    for (bool changed = true; changed;) {
        changed = false;
        ForEachDropPair(_contactsBefore, _dropBodies.size(), [&](std::size_t i, const DropContact& c) {
            PhysicsBody* a = _dropBodies[i];
            PhysicsBody* b = _dropBodies[static_cast<std::size_t>(c.index)];
            bool aAwake = awake(a);
            if (aAwake == awake(b)) return;
            Wake(*(aAwake ? b : a));
            changed = true;
        });
    }
}

void PhysicsState::ForgetDrop(const PhysicsBody& body) {
    const std::size_t at = static_cast<std::size_t>(body.dropIndex);
    if (body.dropRound != _dropRound || body.dropIndex < 0 || at >= _dropBodies.size()) return;
    if (_dropBodies[at] == &body) _dropBodies[at] = nullptr;
}

// The drops keep their places from one step to the next until one comes, goes or is changed: while
// they do, each record is already where it belongs and only its step's force is new.
void PhysicsState::GatherDrops() {
    const std::uint32_t round = ++_dropRound;
    const std::size_t lastCount = _drops.size();
    std::uint32_t meets = 0;
    bool anyAsleep = false;
    _recordsMoved = false;
    _hearingChanged.clear();
    _beforeIndex.resize(_bodies.size());
    _obstacleBodies.clear();
    std::size_t count = 0;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        PhysicsBody& body = *_bodies[i];
        if (!body.drop || !body.simulated) {
            body.Read();  // a drop set aside takes its last record with it
            // What the drops may meet, found in the same pass (GatherObstacles).
            if (!body.drop && body.box2d->IsEnabled()) _obstacleBodies.push_back(&body);
            continue;
        }
        int before = body.dropRound + 1 == round ? body.dropIndex : -1;
        bool kept = body.recordKept && before >= 0;
        if (!_recordsMoved && !(kept && static_cast<std::size_t>(before) == count)) {
            // From here on records move: the rest come from a copy of the last step's.
            _previousDrops = _drops;
            _recordsMoved = true;
            _nowIndex.assign(lastCount, -1);
            for (std::size_t k = 0; k < count; ++k) _nowIndex[k] = static_cast<int>(k);
        }
        if (_recordsMoved) {
            const SolverDrop* last =
                before >= 0 ? &_previousDrops[static_cast<std::size_t>(before)] : nullptr;
            PlaceDrop(body, count, kept ? last : nullptr);
            if (last) {
                _nowIndex[static_cast<std::size_t>(before)] = static_cast<int>(count);
                if (HearsDifferently(_drops[count], *last))
                    _hearingChanged.push_back(static_cast<int>(count));
            }
        }
        SolverDrop& d = _drops[count];
        d.woken = false;
        d.acceleration.SetZero();
        if (body.forceQueued) {
            d.acceleration = d.inverseMass * body.dropForce;
            body.dropForce.SetZero();
            body.forceQueued = false;
        }
        anyAsleep = anyAsleep || d.asleep;
        _beforeIndex[count] = before;
        body.dropIndex = static_cast<int>(count++);
        body.dropRound = round;
        body.recordKept = true;
        body.recordAhead = !d.asleep;  // the solver moves it
        meets |= layerMasks[static_cast<std::size_t>(d.layer)];
    }
    _dropMeets = meets;
    _anyAsleep = anyAsleep;
    _beforeIndex.resize(count);
    _drops.resize(count);
    _dropBodies.resize(count);
    _dropColliders.resize(count);
    _dropIds.resize(count);
}

// Drop number `at` of this step, from its record (or from its body and collider when there is none).
void PhysicsState::PlaceDrop(PhysicsBody& body, std::size_t at, const SolverDrop* record) {
    if (_drops.size() <= at) {
        _drops.resize(at + 1);
        _dropBodies.resize(at + 1);
        _dropColliders.resize(at + 1);
        _dropIds.resize(at + 1);
    }
    _drops[at] = record ? *record : DropFromBody(body);
    _dropBodies[at] = &body;
    _dropColliders[at] = body.dropCollider;
    _dropIds[at] = body.dropId;
}

// A drop as its body and collider have it, after anything changed them.
SolverDrop PhysicsState::DropFromBody(PhysicsBody& body) {
    Collider2D& collider = *body.colliders.front();
    const ColliderSlot& slot = *collider._slot;
    const b2Body& b = body.Read();
    body.dropCollider = &collider;
    body.dropId = collider.Id();
    SolverDrop d;
    d.position = b.GetPosition();  // a drop's circle is centred on its body
    d.angle = b.GetAngle();
    d.asleep = !b.IsAwake();
    d.velocity = b.GetLinearVelocity();
    d.spin = b.GetAngularVelocity();
    d.radius = slot.circle.m_radius;
    // Box2D gives the inertia about the body's origin, which is the circle's centre. A sleeping
    // drop is moved by nothing.
    d.inverseMass = b.GetMass() > 0 && !d.asleep ? 1 / b.GetMass() : 0;
    d.inverseInertia = b.GetInertia() > 0 && !d.asleep ? 1 / b.GetInertia() : 0;
    d.friction = collider._friction;
    d.restitution = collider._bounciness;
    d.gravityScale = b.GetGravityScale();
    d.damping = b.GetLinearDamping();
    d.angularDamping = b.GetAngularDamping();
    d.layer = slot.layer;
    d.hearsOwnLayer = collider._ownLayerContacts;
    return d;
}

// Every Box2D shape of a layer some drop collides with, on the bodies GatherDrops passed.
void PhysicsState::GatherObstacles() {
    _obstacles.clear();
    _obstacleColliders.clear();
    for (PhysicsBody* shapes : _obstacleBodies) {
        PhysicsBody& body = *shapes;
        for (Collider2D* collider : body.colliders) {
            const ColliderSlot& slot = *collider->_slot;
            if (!(_dropMeets >> slot.layer & 1u)) continue;
            for (b2Fixture* fixture : slot.fixtures)
                for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                    SolverObstacle o;
                    o.shape = fixture->GetShape();
                    o.child = child;
                    o.body = body.box2d;
                    o.friction = fixture->GetFriction();
                    o.restitution = fixture->GetRestitution();
                    o.layer = slot.layer;
                    o.sensor = fixture->IsSensor();
                    _obstacles.push_back(o);
                    _obstacleColliders.push_back(collider);
                }
        }
    }
}

// The drops' bodies are brought up to date only when asked (PhysicsBody::Read).
void PhysicsState::WriteDrops(float dt) {
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        SolverDrop& d = _drops[i];
        if (!d.asleep) {
            d.angle += d.spin * dt;
        } else if (d.woken) {
            Wake(*_dropBodies[i]);
        }
    }
}

bool PhysicsState::Awake(const PhysicsBody& body) const {
    return body.recordAhead || body.box2d->IsAwake();
}

void PhysicsState::CatchUp(const PhysicsBody& body) const {
    const SolverDrop& d = *AheadRecord(body);
    b2Body& b = *body.box2d;
    b.SetTransform(d.position, d.angle);
    b.SetLinearVelocity(d.velocity);
    b.SetAngularVelocity(d.spin);
    b.SetAwake(true);
    body.recordAhead = false;
}

void PhysicsState::Wake(PhysicsBody& body) {
    body.Edit().SetAwake(true);
}

b2Vec2 PhysicsState::DropCentre(const Collider2D& drop) const {
    const ColliderSlot& slot = *drop._slot;
    if (!slot.body->recordAhead) return b2Mul(slot.body->box2d->GetTransform(), slot.circle.m_p);
    Motion motion = MotionOf(*slot.body);
    return b2Mul(b2Transform(motion.position, b2Rot(motion.angle)), slot.circle.m_p);
}

// Two drops touch at one point on the line between their centres; a drop and a Box2D shape report
// none.
bool PhysicsState::ReadDropTouch(TouchSource& touch, const Collider2D& low, const Collider2D& high) {
    if (!low._slot->drop || !high._slot->drop) return false;
    b2Vec2 lowCentre = DropCentre(low);
    b2Vec2 highCentre = DropCentre(high);
    b2Vec2 d = lowCentre - highCentre;
    float distance = d.Length();
    if (distance <= b2_epsilon) return false;
    b2Vec2 n = (1 / distance) * d;  // towards the low side
    float overlap = low._slot->circle.m_radius + high._slot->circle.m_radius - distance;
    b2Vec2 point = highCentre + (high._slot->circle.m_radius - 0.5f * overlap) * n;
    touch.pointCount = 1;
    touch.points[0] = ToUnits(point);
    touch.normal = {n.x, n.y};
    return true;
}

b2Body& PhysicsBody::Read() const {
    if (recordAhead) state->CatchUp(*this);
    return *box2d;
}

b2Body& PhysicsBody::Edit() {
    Read();
    recordKept = false;
    return *box2d;
}

}  // namespace engine::detail
