/*
 * Forwards the physics interface to a PhysicsState that owns the Box2D world, the settings, the
 * layer masks and the step timings. Setters store the value in the settings and, where Box2D or
 * the drop solver keeps state that depends on it, push it on at once. Queries convert game units
 * to metres, let Box2D's broad phase propose fixtures, and filter those in a local callback by
 * trigger setting, layer mask and pending destruction. Stepping is a single call into the state,
 * whose counts and timings the statistics read back.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {

// Layers index the mask table and serve as shift counts on a 32-bit value, where a shift by 32 or
// more is undefined, so callers test them here first.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::LAYER_COUNT;
}

// Collects each collider once, even when several of its shapes match.
void AddOnce(std::vector<Collider2D*>& out, Collider2D* collider) {
    // A linear search keeps the results in the order they were first found; its cost grows with
    // the number of colliders already collected.
    if (std::find(out.begin(), out.end(), collider) == out.end()) out.push_back(collider);
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : _state(std::make_unique<detail::PhysicsState>(settings)) {}

// Defined here, where PhysicsState is a complete type, because unique_ptr cannot delete the
// forward declaration that the header offers.
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::Settings() const {
    return _state->settings;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // The settings keep game units while Box2D gets metres: at the default scale of 10, -9.81 is
    // stored and -98.1 is passed on.
    _state->settings.gravity = gravity;
    _state->world.SetGravity(_state->ToMetres(gravity));
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    _state->settings.velocityIterations = std::max(1, velocityIterations);
    _state->settings.positionIterations = std::max(1, positionIterations);
}

void PhysicsWorld::SetSubsteps(int substeps) {
    _state->settings.substeps = std::max(1, substeps);
}

void PhysicsWorld::SetAllowSleep(bool allow) {
    _state->settings.allowSleep = allow;
    // Box2D also wakes every sleeping body when sleeping is switched off.
    _state->world.SetAllowSleeping(allow);
}

void PhysicsWorld::SetDrops(std::uint32_t layers, int substeps, int sweeps) {
    PhysicsSettings& s = _state->settings;
    s.dropLayers = layers;
    s.dropSubsteps = std::max(1, substeps);
    s.dropSweeps = std::max(1, sweeps);
    // Comes after the new values are stored, since the call takes no arguments and has only the
    // state to go by.
    _state->RequalifyDrops();
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    _state->settings.queriesHitTriggers = hit;
}

float PhysicsWorld::UnitsToMetres() const {
    return _state->Metres();
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    // A call that changes nothing stops here too, which spares the refiltering below.
    if (!ValidLayer(layerA) || !ValidLayer(layerB) || LayersCollide(layerA, layerB) == collide) return;
    auto& masks = _state->layerMasks;
    if (collide) {
        // Both rows change together to keep the matrix symmetric: separating layers 2 and 5 clears
        // bit 5 of row 2 and bit 2 of row 5. When both layers are the same, the second write
        // repeats the first.
        masks[layerA] |= 1u << layerB;
        masks[layerB] |= 1u << layerA;
    } else {
        masks[layerA] &= ~(1u << layerB);
        masks[layerB] &= ~(1u << layerA);
    }
    _state->RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // An out-of-range layer counts as colliding, so GetIgnoreLayerCollision answers false for it
    // and LayerCollisionMask gives all bits.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    // Reading one row is enough because SetLayerCollision writes both.
    return (_state->layerMasks[layerA] >> layerB) & 1u;
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return ValidLayer(layer) ? _state->layerMasks[layer] : ALL_LAYERS;
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t layerMask) const {
    struct Query : b2QueryCallback {
        const detail::PhysicsState* state;
        b2Vec2 point;
        std::uint32_t mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = detail::PhysicsState::ColliderOf(fixture);
            // Returning true tells Box2D to carry on with the next fixture; false would end the
            // whole query.
            if (fixture->IsSensor() && !state->settings.queriesHitTriggers) return true;
            if (!state->LayerMaskHas(mask, *collider) || collider->IsDestroying()) return true;
            // The broad phase compares only bounding boxes, which are larger than the shapes, so
            // the exact test decides here.
            if (fixture->TestPoint(point)) AddOnce(found, collider);
            return true;
        }
    } query;
    query.state = _state.get();
    query.point = _state->ToMetres(point);
    query.mask = layerMask;
    b2AABB box;
    // Gives the point a tiny box for the broad phase search. The margin only widens the
    // candidates, as TestPoint still uses the exact point.
    box.lowerBound = query.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = query.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    _state->world.QueryAABB(&query, box);
    // The list is a member of a local object, so a plain return would copy it.
    return std::move(query.found);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius,
                                                     std::uint32_t layerMask) const {
    struct Query : b2QueryCallback {
        const detail::PhysicsState* state;
        b2CircleShape circle;
        b2Transform at;
        std::uint32_t mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = detail::PhysicsState::ColliderOf(fixture);
            if (fixture->IsSensor() && !state->settings.queriesHitTriggers) return true;
            if (!state->LayerMaskHas(mask, *collider) || collider->IsDestroying()) return true;
            const b2Shape* shape = fixture->GetShape();
            // A chain has one child per edge, and one overlapping child settles the matter. Box2D
            // may also report the same chain once per child, which AddOnce absorbs.
            for (int child = 0; child < shape->GetChildCount(); ++child) {
                if (b2TestOverlap(&circle, 0, shape, child, at, fixture->GetBody()->GetTransform())) {
                    AddOnce(found, collider);
                    break;
                }
            }
            return true;
        }
    } query;
    query.state = _state.get();
    // A negative radius acts as its absolute value. With the default scale, 0.5 units becomes 5 m.
    query.circle.m_radius = std::fabs(radius) * _state->Metres();
    query.at.Set(_state->ToMetres(center), 0);
    query.mask = layerMask;
    b2AABB box;
    query.circle.ComputeAABB(&box, query.at, 0);
    _state->world.QueryAABB(&query, box);
    return std::move(query.found);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   std::uint32_t layerMask) const {
    float length = direction.Length();
    // Written as a negation so that a NaN distance is rejected as well; a zero direction would
    // otherwise divide by zero below.
    if (length <= 0 || !(distance > 0)) return {};
    struct Query : b2RayCastCallback {
        const detail::PhysicsState* state;
        std::uint32_t mask;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* collider = detail::PhysicsState::ColliderOf(fixture);
            if (fixture->IsSensor() && !state->settings.queriesHitTriggers) return -1;  // ignore, go on
            if (!state->LayerMaskHas(mask, *collider) || collider->IsDestroying()) return -1;
            // Box2D reports fixtures in no particular order. Each accepted hit shortens the ray to
            // its fraction, so a later report is nearer and may overwrite this one.
            hit.collider = collider;
            hit.point = state->ToUnits(point);
            // The normal is a unit direction, so unlike the point it is not scaled.
            hit.normal = {normal.x, normal.y};
            hit.fraction = fraction;
            return fraction;  // only closer hits from now on
        }
    } query;
    query.state = _state.get();
    query.mask = layerMask;
    // Dividing by the length makes the reach independent of the direction's size: direction (3, 4)
    // with distance 10 has length 5, so the ray ends at origin + (6, 8).
    Vec2 end = origin + direction * (distance / length);
    _state->world.RayCast(&query, _state->ToMetres(origin), _state->ToMetres(end));
    // The fraction is a share of the whole ray and has no unit, so the game distance scales it
    // directly: 0.25 of 10 units is 2.5.
    query.hit.distance = query.hit.fraction * distance;
    return query.hit;
}

// ---------------------------------------------------------------- statistics

int PhysicsWorld::BodyCount() const {
    // Drops are not solved in the main Box2D world, so their bodies are counted from a separate
    // place and added.
    return _state->world.GetBodyCount() + _state->dropRecords.GetBodyCount();
}
int PhysicsWorld::ContactCount() const {
    return _state->world.GetContactCount() + _state->DropTouching();
}
int PhysicsWorld::TouchingPairCount() const {
    return _state->TouchingPairs();
}
double PhysicsWorld::LastStepMicroseconds() const {
    return _state->lastSolveMicroseconds;
}
double PhysicsWorld::LastStepTotalMicroseconds() const {
    return _state->lastTotalMicroseconds;
}

const PhysicsStepSplit& PhysicsWorld::LastStepSplit() const {
    return _state->lastSplit;
}

void PhysicsWorld::FixedStep(World& /*world*/, float dt) {
    _state->Step(dt);
}

}  // namespace engine
