#include "engine/physics/DropSolver.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Drops this close to touching at the start of a substep are watched through its sweeps, as a
// share of the largest radius: the sweeps' pushes bring new pairs together.
constexpr float WATCH_MARGIN = 0.5f;
// An obstacle whose padded box covers more cells than this is met by every drop instead.
constexpr int MAX_OBSTACLE_CELLS = 512;
constexpr int MIN_BUCKETS = 64;
constexpr int EXTRA_WALL_PASSES = 3;
constexpr int VELOCITY_PASSES = 3;
// How much more of a push the upper drop of a pair takes, per contact distance it sits higher (and
// of the stopping of their approach): the pile's lower drops act heavier between each other, so a
// column's weight rests on the floor within the few sweeps and passes a substep has instead of
// squeezing it down.
constexpr float STACK_WEIGHTING = 0.8f;
// The same between a drop and a dynamic Box2D body, per radius the contact sits above the drop's
// centre: steep, as a body is many drops heavy.
constexpr float BODY_STACKING = 6.0f;

float Cross(b2Vec2 a, b2Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Meets(const std::uint32_t* masks, int a, int b) {
    return (masks[a] >> b & 1u) != 0;
}

// The contact of a drop's circle (radius grown by `reach`) with one obstacle, as Box2D finds it.
bool Collide(const SolverObstacle& obstacle, b2Vec2 centre, float reach, b2Manifold& manifold) {
    b2CircleShape circle;
    circle.m_radius = reach;
    const b2Transform& xf = obstacle.body->GetTransform();
    b2Transform at(centre, b2Rot(0));
    manifold.pointCount = 0;
    switch (obstacle.shape->GetType()) {
        case b2Shape::e_circle:
            b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(obstacle.shape), xf, &circle, at);
            break;
        case b2Shape::e_polygon:
            b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(obstacle.shape), xf,
                                      &circle, at);
            break;
        case b2Shape::e_edge:
            b2CollideEdgeAndCircle(&manifold, static_cast<const b2EdgeShape*>(obstacle.shape), xf, &circle,
                                   at);
            break;
        case b2Shape::e_chain: {
            b2EdgeShape edge;
            static_cast<const b2ChainShape*>(obstacle.shape)->GetChildEdge(&edge, obstacle.child);
            b2CollideEdgeAndCircle(&manifold, &edge, xf, &circle, at);
            break;
        }
        default:
            break;
    }
    return manifold.pointCount > 0;
}

}  // namespace

void DropSolver::Step(std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles,
                      const std::uint32_t* layerMasks, b2Vec2 gravity, float dt,
                      const DropSolverSettings& settings) {
    _dropTouches.clear();
    _obstacleTouches.clear();
    if (drops.empty() || !(dt > 0)) return;
    _slop = settings.slop;
    _up = gravity.Length() > 0 ? (-1 / gravity.Length()) * gravity : b2Vec2(0, 0);
    Begin(drops, obstacles, layerMasks);
    for (SolverDrop& d : drops) d.woken = false;
    const int substeps = std::max(settings.substeps, 1);
    const float h = dt / static_cast<float>(substeps);
    for (int s = 0; s < substeps; ++s) {
        Integrate(drops, gravity, h);
        SortIntoCells(drops);
        FindPairs(drops);
        FindWalls(drops, obstacles);
        for (int k = 0; k < std::max(settings.sweeps, 1); ++k) {
            SweepPairs(drops);
            SweepWalls(drops);
        }
        // A drop pressed into a corner is pushed out of one wall into the other; a few more passes
        // over the walls alone bring it out of both (cheap: only drops at a wall have walls).
        for (int k = 0; k < EXTRA_WALL_PASSES; ++k) SweepWalls(drops);
        MoveCarried();
        for (int k = 0; k < VELOCITY_PASSES; ++k) SettleVelocities(drops, obstacles, settings.bounceSpeed);
    }
    FindTouches(drops, obstacles);
    WakeSleepers(drops, obstacles);
}

// --- the grid ---

void DropSolver::Begin(const std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles,
                       const std::uint32_t* layerMasks) {
    _masks = layerMasks;
    float largest = 0;
    for (const SolverDrop& d : drops) largest = std::max(largest, d.radius);
    _margin = WATCH_MARGIN * largest;
    _cell = std::max(2 * largest + _margin, 1e-4f);
    std::uint32_t buckets = MIN_BUCKETS;
    while (buckets < 4 * drops.size()) buckets <<= 1;
    _bucketMask = buckets - 1;
    _start.assign(buckets + 1, 0);
    _before.resize(drops.size());
    _speedBefore.resize(drops.size());
    _bucketOf.resize(drops.size());
    _order.resize(drops.size());
    _cellX.resize(drops.size());
    _cellY.resize(drops.size());
    _slotOf.resize(drops.size());

    // Obstacles do not move within a step: enter each in the buckets its box, padded by a drop's
    // reach, covers, so a drop finds everything it could meet in its own cell's bucket.
    const float pad = largest + _margin;
    _obstacleBoxes.resize(obstacles.size());
    _wide.clear();
    std::vector<int>& counts = _fill;
    counts.assign(buckets + 1, 0);
    auto cover = [&](std::size_t o, auto each) {
        const b2AABB& box = _obstacleBoxes[o];
        for (int y = CellY(box.lowerBound.y); y <= CellY(box.upperBound.y); ++y)
            for (int x = CellX(box.lowerBound.x); x <= CellX(box.upperBound.x); ++x) each(Bucket(x, y));
    };
    std::vector<bool> wide(obstacles.size(), false);
    for (std::size_t o = 0; o < obstacles.size(); ++o) {
        b2AABB box;
        obstacles[o].shape->ComputeAABB(&box, obstacles[o].body->GetTransform(), obstacles[o].child);
        box.lowerBound -= b2Vec2(pad, pad);
        box.upperBound += b2Vec2(pad, pad);
        _obstacleBoxes[o] = box;
        long long cells = (static_cast<long long>(CellX(box.upperBound.x)) - CellX(box.lowerBound.x) + 1) *
                          (static_cast<long long>(CellY(box.upperBound.y)) - CellY(box.lowerBound.y) + 1);
        if (cells > MAX_OBSTACLE_CELLS) {
            wide[o] = true;
            _wide.push_back(static_cast<int>(o));
            continue;
        }
        cover(o, [&](std::uint32_t b) { ++counts[b + 1]; });
    }
    _obstacleStart.assign(counts.begin(), counts.end());
    for (std::size_t b = 1; b < _obstacleStart.size(); ++b) _obstacleStart[b] += _obstacleStart[b - 1];
    _obstacleOrder.resize(static_cast<std::size_t>(_obstacleStart.back()));
    counts.assign(_obstacleStart.begin(), _obstacleStart.end() - 1);
    for (std::size_t o = 0; o < obstacles.size(); ++o)
        if (!wide[o])
            cover(o, [&](std::uint32_t b) {
                _obstacleOrder[static_cast<std::size_t>(counts[b]++)] = static_cast<int>(o);
            });
    _obstacleSeen.assign(obstacles.size(), 0);
    _seenStamp = 0;
}

int DropSolver::CellX(float x) const {
    return static_cast<int>(std::clamp(std::floor(x / _cell), -1e9f, 1e9f));
}

int DropSolver::CellY(float y) const {
    return CellX(y);
}

std::uint32_t DropSolver::Bucket(int cx, int cy) const {
    return (static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u) &
           _bucketMask;
}

void DropSolver::SortIntoCells(const std::vector<SolverDrop>& drops) {
    std::fill(_start.begin(), _start.end(), 0);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        _cellX[i] = CellX(drops[i].position.x);
        _cellY[i] = CellY(drops[i].position.y);
        std::uint32_t b = Bucket(_cellX[i], _cellY[i]);
        _bucketOf[i] = static_cast<int>(b);
        ++_start[b + 1];
    }
    for (std::size_t b = 1; b < _start.size(); ++b) _start[b] += _start[b - 1];
    _fill.assign(_start.begin(), _start.end() - 1);
    for (std::size_t i = 0; i < drops.size(); ++i)
        _order[static_cast<std::size_t>(_fill[static_cast<std::size_t>(_bucketOf[i])]++)] =
            static_cast<int>(i);
    for (std::size_t k = 0; k < _order.size(); ++k)
        _slotOf[static_cast<std::size_t>(_order[k])] = static_cast<int>(k);
    SortIntoRows();
}

// The drops from the lowest row of cells up, so that each sweep and pass meets a pile's pairs from
// the floor upwards and the floor's support climbs the whole pile in one go. Drops spread over too
// many rows (a few falling far away) keep the buckets' order.
void DropSolver::SortIntoRows() {
    _byRow.assign(_order.begin(), _order.end());
    if (_order.empty()) return;
    auto [low, high] = std::minmax_element(_cellY.begin(), _cellY.end());
    long long rows = static_cast<long long>(*high) - *low + 1;
    if (rows > 4 * static_cast<long long>(_order.size()) + 64) return;
    _rowStart.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (int y : _cellY) ++_rowStart[static_cast<std::size_t>(y - *low) + 1];
    for (std::size_t r = 1; r < _rowStart.size(); ++r) _rowStart[r] += _rowStart[r - 1];
    for (int i : _order)
        _byRow[static_cast<std::size_t>(
            _rowStart[static_cast<std::size_t>(_cellY[static_cast<std::size_t>(i)] - *low)]++)] = i;
}

// Every pair of drops that may touch within this substep, each once: a drop looks at the later drops
// of its own cell and at every drop of the four cells after it (right, and the row above), so each
// neighbouring pair of cells is looked at from one side. Cells sharing a bucket are told apart by
// each drop's own cell.
void DropSolver::FindPairs(const std::vector<SolverDrop>& drops) {
    static constexpr int AFTER[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    _pairs.clear();
    for (int i : _byRow) {
        int cx = _cellX[static_cast<std::size_t>(i)], cy = _cellY[static_cast<std::size_t>(i)];
        int end = _start[static_cast<std::size_t>(_bucketOf[static_cast<std::size_t>(i)]) + 1];
        for (int m = _slotOf[static_cast<std::size_t>(i)] + 1; m < end; ++m) {
            int j = _order[static_cast<std::size_t>(m)];
            if (_cellX[static_cast<std::size_t>(j)] == cx && _cellY[static_cast<std::size_t>(j)] == cy)
                OfferPair(drops, i, j);
        }
        for (const auto& step : AFTER) {
            int nx = cx + step[0], ny = cy + step[1];
            std::uint32_t b = Bucket(nx, ny);
            for (int m = _start[b]; m < _start[b + 1]; ++m) {
                int j = _order[static_cast<std::size_t>(m)];
                if (_cellX[static_cast<std::size_t>(j)] == nx && _cellY[static_cast<std::size_t>(j)] == ny)
                    OfferPair(drops, i, j);
            }
        }
    }
}

void DropSolver::OfferPair(const std::vector<SolverDrop>& drops, int i, int j) {
    const SolverDrop& a = drops[static_cast<std::size_t>(i)];
    const SolverDrop& b = drops[static_cast<std::size_t>(j)];
    float reach = a.radius + b.radius + _margin;
    if ((b.position - a.position).LengthSquared() >= reach * reach || !Meets(_masks, a.layer, b.layer))
        return;
    float weights = a.inverseMass + b.inverseMass;
    if (weights <= 0) return;
    if (i > j) std::swap(i, j);
    const SolverDrop& low = drops[static_cast<std::size_t>(i)];
    const SolverDrop& high = drops[static_cast<std::size_t>(j)];
    const float contact = low.radius + high.radius;
    float above =
        std::clamp(STACK_WEIGHTING * b2Dot(high.position - low.position, _up) / contact, -20.0f, 20.0f);
    float pushLow = low.inverseMass, pushHigh = high.inverseMass * std::exp(above);
    float pushes = pushLow + pushHigh;
    Pair pair{i,
              j,
              contact - _slop,
              pushLow / pushes,
              pushHigh / pushes,
              std::sqrt(low.friction * high.friction),
              1 / weights,
              weights + low.radius * low.radius * low.inverseInertia +
                  high.radius * high.radius * high.inverseInertia,
              b2Vec2(0, 1),
              false};
    _pairs.push_back(pair);
}

template <class Visit>
void DropSolver::ForNearbyObstacles(const SolverDrop& drop, Visit visit) {
    if (_obstacleSeen.empty()) return;
    ++_seenStamp;
    std::uint32_t b = Bucket(CellX(drop.position.x), CellY(drop.position.y));
    auto offer = [&](int o) {
        if (_obstacleSeen[static_cast<std::size_t>(o)] == _seenStamp) return;
        _obstacleSeen[static_cast<std::size_t>(o)] = _seenStamp;
        const b2AABB& box = _obstacleBoxes[static_cast<std::size_t>(o)];
        b2Vec2 p = drop.position;
        if (p.x < box.lowerBound.x || p.x > box.upperBound.x || p.y < box.lowerBound.y ||
            p.y > box.upperBound.y)
            return;
        visit(o);
    };
    for (int k = _obstacleStart[b]; k < _obstacleStart[b + 1]; ++k)
        offer(_obstacleOrder[static_cast<std::size_t>(k)]);
    for (int o : _wide) offer(o);
}

// Where each drop may meet a solid obstacle this substep, as a plane its centre must stay above. The
// plane is found from where the drop was before the substep moved it, still outside: from where it is
// now, a drop pressed into a thin wall could be nearer the far face and pushed out through it.
// Walls of bodies that move come first in each sweep, so a drop squeezed between one and a
// fixed wall ends on the fixed wall's right side.
void DropSolver::FindWalls(const std::vector<SolverDrop>& drops,
                           const std::vector<SolverObstacle>& obstacles) {
    _walls.clear();
    _carried.clear();
    for (int i = 0; i < static_cast<int>(drops.size()); ++i) {
        const SolverDrop& d = drops[static_cast<std::size_t>(i)];
        if (d.asleep) continue;
        const b2Vec2 from = _before[static_cast<std::size_t>(i)];
        const float reach = d.radius + _margin + (d.position - from).Length();
        ForNearbyObstacles(d, [&](int o) {
            const SolverObstacle& obstacle = obstacles[static_cast<std::size_t>(o)];
            if (obstacle.sensor || !Meets(_masks, d.layer, obstacle.layer)) return;
            b2Manifold manifold;
            if (!Collide(obstacle, from, reach, manifold)) return;
            b2WorldManifold world;
            world.Initialize(&manifold, obstacle.body->GetTransform(), obstacle.shape->m_radius,
                             b2Transform(from, b2Rot(0)), d.radius);
            b2Vec2 n = world.normal;
            float separation = world.separations[0];
            Wall wall{i,
                      o,
                      n,
                      from - (d.radius + separation) * n,
                      b2Dot(n, from) - separation - _slop,
                      std::sqrt(d.friction * obstacle.friction),
                      std::max(d.restitution, obstacle.restitution),
                      -1,
                      1,
                      false};
            b2Body* body = obstacle.body;
            if (body->GetType() == b2_dynamicBody && body->GetMass() > 0) {
                wall.carried = CarriedSlot(body);
                wall.dropShare = DropShare(d, wall.point, 1 / body->GetMass());
            }
            _walls.push_back(wall);
        });
    }
    std::stable_partition(_walls.begin(), _walls.end(), [&](const Wall& w) {
        return obstacles[static_cast<std::size_t>(w.obstacle)].body->GetType() != b2_staticBody;
    });
}

// --- a substep ---

void DropSolver::Integrate(std::vector<SolverDrop>& drops, b2Vec2 gravity, float h) {
    for (std::size_t i = 0; i < drops.size(); ++i) {
        SolverDrop& d = drops[i];
        _before[i] = d.position;
        if (d.asleep) {
            _speedBefore[i] = d.velocity = b2Vec2(0, 0);
            continue;
        }
        _speedBefore[i] = d.velocity;
        d.velocity += h * (d.gravityScale * gravity + d.acceleration);
        if (d.damping > 0) d.velocity *= 1.0f / (1.0f + h * d.damping);
        if (d.angularDamping > 0) d.spin *= 1.0f / (1.0f + h * d.angularDamping);
        d.position += h * d.velocity;
    }
}

// One Gauss-Seidel sweep: every overlapping pair pushed apart in place, the upper drop taking the
// larger share (STACK_WEIGHTING). Pushes move drops without giving them speed: a pair pushed apart
// does not fly apart, and a drop a gate closes on is set outside it, not shot out.
void DropSolver::SweepPairs(std::vector<SolverDrop>& drops) {
    for (Pair& p : _pairs) {
        b2Vec2& a = drops[static_cast<std::size_t>(p.a)].position;
        b2Vec2& b = drops[static_cast<std::size_t>(p.b)].position;
        b2Vec2 d = b - a;
        float distanceSquared = d.LengthSquared();
        if (distanceSquared >= p.target * p.target) continue;
        float distance = std::sqrt(distanceSquared);
        b2Vec2 n = distance > 1e-9f ? (1 / distance) * d : p.normal;
        float overlap = p.target - distance;
        a -= (overlap * p.pushA) * n;
        b += (overlap * p.pushB) * n;
        p.normal = n;
        p.active = true;
    }
}

// Every drop out of the obstacles it meets.
void DropSolver::SweepWalls(std::vector<SolverDrop>& drops) {
    for (Wall& w : _walls) {
        SolverDrop& d = drops[static_cast<std::size_t>(w.drop)];
        float depth = b2Dot(w.normal, d.position) - w.plane;
        if (depth >= 0 || d.inverseMass <= 0) continue;
        d.position -= (depth * w.dropShare) * w.normal;
        w.active = true;
        if (w.carried < 0) continue;
        Carried& c = _carried[static_cast<std::size_t>(w.carried)];
        c.sum += (depth * (1 - w.dropShare)) * w.normal;
        ++c.count;
    }
    // A body pushed by several drops moves by their pushes' mean, and its walls move with it.
    for (Carried& c : _carried) {
        if (c.count == 0) continue;
        c.sum *= 1.0f / static_cast<float>(c.count);
        c.shift += c.sum;
        for (Wall& w : _walls)
            if (w.carried >= 0 && &_carried[static_cast<std::size_t>(w.carried)] == &c)
                w.plane += b2Dot(w.normal, c.sum);
        c.sum.SetZero();
        c.count = 0;
    }
}

int DropSolver::CarriedSlot(b2Body* body) {
    for (std::size_t k = 0; k < _carried.size(); ++k)
        if (_carried[k].body == body) return static_cast<int>(k);
    _carried.push_back({body, b2Vec2(0, 0), b2Vec2(0, 0), 0});
    return static_cast<int>(_carried.size()) - 1;
}

// The drops' pushes on dynamic bodies, applied before the next substep looks for walls again.
void DropSolver::MoveCarried() {
    for (Carried& c : _carried)
        if (c.shift.LengthSquared() > 0)
            c.body->SetTransform(c.body->GetPosition() + c.shift, c.body->GetAngle());
}

// A drop's share of what separates it from a dynamic body: as between drops the upper side yields,
// here all but entirely, since a body is many drops heavy. A body resting on the drops is held up by
// the pile under them, and drops resting on a body do not weigh it down.
float DropSolver::DropShare(const SolverDrop& drop, b2Vec2 contact, float bodyWeight) const {
    float above = std::clamp(b2Dot(contact - drop.position, _up) / drop.radius, -1.0f, 1.0f);
    float yielding = bodyWeight * std::exp(BODY_STACKING * above);
    return drop.inverseMass / (drop.inverseMass + yielding);
}

// The speeds are the drops' own, carried through the substep: each pushed contact that still
// approaches is stopped (or bounced, above the bounce speed), and friction, up to its coefficient
// times that stopping impulse, takes back the contact points' slip, shared between moving and
// turning the drops as a disc's inertia shares it (so a sliding drop starts rolling, and a rolling
// one rolls on, as Box2D's circles did). Contacts that separate are left alone.
void DropSolver::SettleVelocities(std::vector<SolverDrop>& drops,
                                  const std::vector<SolverObstacle>& obstacles, float bounceSpeed) {
    for (Pair& p : _pairs) {
        if (!p.active) continue;
        SolverDrop& a = drops[static_cast<std::size_t>(p.a)];
        SolverDrop& b = drops[static_cast<std::size_t>(p.b)];
        const b2Vec2 n = p.normal;
        float approach = b2Dot(
            _speedBefore[static_cast<std::size_t>(p.b)] - _speedBefore[static_cast<std::size_t>(p.a)], n);
        float target = approach < -bounceSpeed ? -std::max(a.restitution, b.restitution) * approach : 0;
        float change = target - b2Dot(b.velocity - a.velocity, n);
        if (change <= 0) continue;
        a.velocity -= (change * p.pushA) * n;
        b.velocity += (change * p.pushB) * n;
        const b2Vec2 t(-n.y, n.x);
        float slip = b2Dot(b.velocity - a.velocity, t) - b.spin * b.radius - a.spin * a.radius;
        float cap = p.friction * change * p.normalMass;
        float impulse = std::clamp(-slip / p.tangentWeight, -cap, cap);
        a.velocity -= (impulse * a.inverseMass) * t;
        b.velocity += (impulse * b.inverseMass) * t;
        a.spin -= impulse * a.radius * a.inverseInertia;
        b.spin -= impulse * b.radius * b.inverseInertia;
    }
    for (Wall& w : _walls)
        if (w.active)
            SettleWall(w, drops[static_cast<std::size_t>(w.drop)],
                       obstacles[static_cast<std::size_t>(w.obstacle)], bounceSpeed);
}

// The same against an obstacle, relative to its own motion at the contact; a dynamic obstacle takes
// the opposite impulses.
void DropSolver::SettleWall(Wall& w, SolverDrop& drop, const SolverObstacle& obstacle, float bounceSpeed) {
    if (drop.inverseMass <= 0) return;
    b2Body* body = obstacle.body;
    const bool moving = body->GetType() != b2_staticBody;
    b2Vec2 surface = moving ? body->GetLinearVelocityFromWorldPoint(w.point) : b2Vec2(0, 0);
    const b2Vec2 n = w.normal;
    float approach = b2Dot(_speedBefore[static_cast<std::size_t>(w.drop)] - surface, n);
    float target = approach < -bounceSpeed ? -w.restitution * approach : 0;
    float wanted = target - b2Dot(drop.velocity - surface, n);
    if (wanted <= 0) return;
    const bool pushesBack = body->GetType() == b2_dynamicBody && body->GetMass() > 0;
    float bodyWeight = 0;
    b2Vec2 arm(0, 0);
    if (pushesBack) {
        arm = w.point - body->GetWorldCenter();
        float inertia =
            body->GetInertia() - body->GetMass() * b2Dot(body->GetLocalCenter(), body->GetLocalCenter());
        float turn = Cross(arm, n);
        bodyWeight = 1 / body->GetMass() + (inertia > 0 ? turn * turn / inertia : 0);
    }
    float dropShare = pushesBack ? DropShare(drop, w.point, bodyWeight) : 1;
    drop.velocity += (wanted * dropShare) * n;
    float normalImpulse = wanted * dropShare / drop.inverseMass;
    float bodyImpulse = bodyWeight > 0 ? wanted * (1 - dropShare) / bodyWeight : 0;
    const b2Vec2 t(-n.y, n.x);
    float slip = b2Dot(drop.velocity - surface, t) - drop.spin * drop.radius;
    float cap = w.friction * normalImpulse;
    float impulse =
        std::clamp(-slip / (drop.inverseMass + drop.radius * drop.radius * drop.inverseInertia), -cap, cap);
    drop.velocity += (impulse * drop.inverseMass) * t;
    drop.spin -= impulse * drop.radius * drop.inverseInertia;
    if (pushesBack) body->ApplyLinearImpulse(-bodyImpulse * n - impulse * t, w.point, true);
}

// --- what touches ---

void DropSolver::FindTouches(const std::vector<SolverDrop>& drops,
                             const std::vector<SolverObstacle>& obstacles) {
    for (const Pair& p : _pairs) {
        const SolverDrop& a = drops[static_cast<std::size_t>(p.a)];
        const SolverDrop& b = drops[static_cast<std::size_t>(p.b)];
        float reach = a.radius + b.radius;
        if ((b.position - a.position).LengthSquared() < reach * reach) _dropTouches.push_back({p.a, p.b});
    }
    for (const Wall& w : _walls)
        if (b2Dot(w.normal, drops[static_cast<std::size_t>(w.drop)].position) - w.plane - _slop < 0)
            _obstacleTouches.push_back({w.drop, w.obstacle});
    for (int i = 0; i < static_cast<int>(drops.size()); ++i) {
        const SolverDrop& d = drops[static_cast<std::size_t>(i)];
        ForNearbyObstacles(d, [&](int o) {
            const SolverObstacle& obstacle = obstacles[static_cast<std::size_t>(o)];
            if (!obstacle.sensor || !Meets(_masks, d.layer, obstacle.layer)) return;
            b2CircleShape circle;
            circle.m_radius = d.radius;
            if (b2TestOverlap(obstacle.shape, obstacle.child, &circle, 0, obstacle.body->GetTransform(),
                              b2Transform(d.position, b2Rot(0))))
                _obstacleTouches.push_back({i, o});
        });
    }
}

// A sleeping drop wakes when it overlaps a shape of a body that is awake and not static (a gate
// swinging, a bar pressing). Awake drops touching it are the caller's to judge: they are among the
// touches reported.
void DropSolver::WakeSleepers(std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles) {
    for (SolverDrop& d : drops) {
        if (!d.asleep || d.woken) continue;
        ForNearbyObstacles(d, [&](int o) {
            const SolverObstacle& obstacle = obstacles[static_cast<std::size_t>(o)];
            const b2Body* body = obstacle.body;
            if (d.woken || obstacle.sensor || body->GetType() == b2_staticBody || !body->IsAwake() ||
                !Meets(_masks, d.layer, obstacle.layer))
                return;
            b2CircleShape circle;
            circle.m_radius = d.radius;
            if (b2TestOverlap(obstacle.shape, obstacle.child, &circle, 0, body->GetTransform(),
                              b2Transform(d.position, b2Rot(0))))
                d.woken = true;
        });
    }
}

}  // namespace engine::detail
