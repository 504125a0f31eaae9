#pragma once
// Private to engine/physics. A solver made for many small circles of about one size (the drops of a
// liquid), stepped beside Box2D instead of inside it.
//
// Why not Box2D: it constrains two circles only once they overlap, so a deep pile needs several
// solver steps per physics step to hold its height, and each of Box2D's steps pays a fixed price per
// body before any iteration (broad-phase re-insertions, islands, set-up). A thousand drops cost some
// 3 ms a step that way.
//
// Here, per substep: the drops move on with their speeds; a hashed grid, rebuilt every substep, finds
// the pairs that may touch; overlaps are pushed apart in place, a few sweeps over the pairs and the
// walls, the upper drop of a pair taking the larger share so a pile's weight reaches the floor within
// those sweeps; then, at the level of speeds, every pushed contact still approaching is stopped (or
// bounced), with Coulomb friction that turns the drops as discs. Pushes never become speed, so a
// pressed pile does not boil and a drop a gate closes on is not shot out.
//
// Everything else stays in Box2D. The drops meet its fixtures (walls, glasses, gems, bars) as
// obstacles at the pose Box2D left them: a drop is pushed out of a solid one, and a dynamic body is
// given back the impulse; a sensor only reports the drops that overlap it.
//
// Units are Box2D's: metres, seconds, kilograms.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

struct SolverDrop {
    b2Vec2 position{0, 0};
    b2Vec2 velocity{0, 0};
    float spin = 0;   // radians/s, counter-clockwise
    float angle = 0;  // radians; the physics layer's to turn, the solver leaves it
    float radius = 0.5f;
    float inverseMass = 1;
    float inverseInertia = 0;  // about the centre; 0 for a drop that does not turn
    float friction = 0.4f;
    float restitution = 0;
    float gravityScale = 1;
    float damping = 0;          // linear, per second
    float angularDamping = 0;   // per second
    b2Vec2 acceleration{0, 0};  // besides gravity, over the whole step
    int layer = 0;
    // A sleeping drop stays where it is, as a wall the others are pushed off. The step sets woken
    // when a moving body's obstacle overlaps it.
    bool asleep = false;
    bool woken = false;
    // The physics layer's, which the solver leaves: whether the drop's collider hears drops of its
    // own layer (Collider2D::SetOwnLayerContacts).
    bool hearsOwnLayer = true;
};

// One child of a Box2D fixture that the drops may meet.
struct SolverObstacle {
    const b2Shape* shape = nullptr;
    int child = 0;
    b2Body* body = nullptr;  // where it is; given back the drops' pushes when dynamic
    float friction = 0.4f;
    float restitution = 0;
    int layer = 0;
    bool sensor = false;
};

struct DropSolverSettings {
    int substeps = 4;
    int sweeps = 2;         // position sweeps over the touching pairs per substep
    float slop = 0.005f;    // overlap left between touching shapes, so that touching stays touching
    float bounceSpeed = 1;  // approaches slower than this do not bounce
};

// Two drops (a < b), or a drop (a) and an obstacle (b): indices into the vectors given to Step.
struct DropTouch {
    int a = 0;
    int b = 0;
    bool operator==(const DropTouch&) const = default;
};

class DropSolver {
public:
    // Moves the drops over dt in settings.substeps substeps. Drop i meets drop or obstacle j only when
    // bit j.layer of layerMasks[i.layer] is set.
    void Step(std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles,
              const std::uint32_t* layerMasks, b2Vec2 gravity, float dt, const DropSolverSettings& settings);

    // What touched at the end of the last step, each once, in no set order: pairs of drops; drops with
    // obstacles (solid ones touching, sensors overlapping).
    const std::vector<DropTouch>& DropTouches() const { return _dropTouches; }
    const std::vector<DropTouch>& ObstacleTouches() const { return _obstacleTouches; }

private:
    struct Pair {
        int a, b;
        float target;        // the distance their pushes aim for
        float pushA, pushB;  // of a push or of stopping their approach, by inverse mass and height
        float friction;
        float normalMass;     // 1 / (inverse masses): a push's impulse per unit of length
        float tangentWeight;  // how far a sideways impulse moves the contact points apart, spin included
        b2Vec2 normal;        // a towards b, as last pushed
        bool active;          // pushed this substep
    };
    struct Wall {
        int drop, obstacle;
        b2Vec2 normal;  // out of the obstacle, towards the drop
        b2Vec2 point;   // on the obstacle's surface
        float plane;    // the drop's centre keeps normal · centre >= plane
        float friction, restitution;
        int carried;      // in _carried when the obstacle's body is dynamic, else -1
        float dropShare;  // of a push, when the body takes the rest
        bool active;
    };
    // A dynamic body the drops push back: how far it has moved this substep, and this sweep's pushes.
    struct Carried {
        b2Body* body;
        b2Vec2 shift, sum;
        int count;
    };
    int CarriedSlot(b2Body* body);
    float DropShare(const SolverDrop& drop, b2Vec2 contact, float bodyWeight) const;
    void MoveCarried();

    void Begin(const std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles,
               const std::uint32_t* layerMasks);
    void Integrate(std::vector<SolverDrop>& drops, b2Vec2 gravity, float h);
    void SortIntoCells(const std::vector<SolverDrop>& drops);
    void SortIntoRows();
    void FindPairs(const std::vector<SolverDrop>& drops);
    void OfferPair(const std::vector<SolverDrop>& drops, int i, int j);
    void FindWalls(const std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles);
    void SweepPairs(std::vector<SolverDrop>& drops);
    void SweepWalls(std::vector<SolverDrop>& drops);
    void SettleVelocities(std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles,
                          float bounceSpeed);
    void SettleWall(Wall& wall, SolverDrop& drop, const SolverObstacle& obstacle, float bounceSpeed);
    void FindTouches(const std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles);
    void WakeSleepers(std::vector<SolverDrop>& drops, const std::vector<SolverObstacle>& obstacles);

    std::uint32_t Bucket(int cx, int cy) const;
    int CellX(float x) const;
    int CellY(float y) const;
    template <class Visit>
    void ForNearbyObstacles(const SolverDrop& drop, Visit visit);

    const std::uint32_t* _masks = nullptr;
    float _cell = 1;
    float _margin = 0.1f;
    float _slop = 0.005f;
    b2Vec2 _up{0, 1};  // against gravity
    std::uint32_t _bucketMask = 0;

    // Per drop: where it was before this substep and its speed then.
    std::vector<b2Vec2> _before, _speedBefore;
    // The drops sorted by bucket: _start[k] .. _start[k + 1] in _order; each drop's cell.
    std::vector<int> _start, _order, _bucketOf, _fill, _cellX, _cellY;
    // Each drop's place in _order, and the drops from the lowest row of cells up (_rowStart: scratch).
    std::vector<int> _slotOf, _byRow, _rowStart;
    // The obstacles by bucket (each entered in every bucket its padded box covers), and those too
    // large for that, met by every drop.
    std::vector<int> _obstacleStart, _obstacleOrder, _wide;
    std::vector<b2AABB> _obstacleBoxes;
    std::vector<std::uint32_t> _obstacleSeen;
    std::uint32_t _seenStamp = 0;

    std::vector<Pair> _pairs;
    std::vector<Wall> _walls;
    std::vector<Carried> _carried;
    std::vector<DropTouch> _dropTouches, _obstacleTouches;
};

}  // namespace engine::detail
