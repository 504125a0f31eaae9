#pragma once
// Private to engine/physics: the Box2D side of the physics layer, shared by its .cpp files. No public
// header includes it, so game code never sees Box2D.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec.h"
#include "engine/physics/ContactTable.h"
#include "engine/physics/DropSolver.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Component;
class Collider2D;
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace engine::detail {

class PhysicsState;

// The step's own timers, for the statistics.
using Clock = std::chrono::steady_clock;
inline double MicrosecondsBetween(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::micro>(end - start).count();
}
inline double MicrosecondsSince(Clock::time_point start) {
    return MicrosecondsBetween(start, Clock::now());
}

// One Box2D body and the object whose pose it shares: a Rigidbody2D's, or the own static body of a
// collider that has no rigidbody.
//
// Aligned, with what every step reads and writes of every body in its first cache line: each of a
// thousand drops then costs the step's passes one line, not three.
struct alignas(64) PhysicsBody {
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a lone collider's static body
    // The transform versions of the object and its parents when body and object last agreed: while
    // none has changed, the object has not moved, and the step need not work its world pose out to
    // find that.
    std::uint64_t syncedVersion = ~0ull;
    std::uint64_t syncedParents = 0;
    // The object's pose at that moment (game units, degrees). A difference at the next step means code
    // moved the object.
    Vec2 syncedPosition;
    float syncedRotation = 0;
    // Its place among the drops of the drop solver's step numbered dropRound.
    int dropIndex = -1;
    std::uint32_t dropRound = 0;
    // The rigidbody's Simulated flag as last applied (always set for a lone collider's body).
    bool simulated = true;
    // Its one collider is solved as a drop: Box2D keeps the body disabled, as a record of its pose,
    // velocity and mass, and the drop solver moves it.
    bool drop = false;
    // The record of the drop's last step is newer than Box2D's body (ahead), or no older, with nothing
    // changed on the body or its collider since it was gathered (kept): the next step starts from it.
    mutable bool recordAhead = false;
    bool recordKept = false;
    // MovePosition / MoveRotation for the next step, and the body's own velocity to resume after it.
    bool moveQueued = false;
    bool rotateQueued = false;
    bool restoreVelocity = false;
    bool forceQueued = false;  // dropForce holds forces for the next step

    PhysicsState* state = nullptr;
    // Box2D's body. A drop's pose, speeds and sleep after a step stay in the drop solver's record
    // until something asks the body for them: Read brings the body up to date first, and Edit also has
    // the next step gather the drop from the body again. Type, mass and shapes are read directly.
    b2Body* box2d = nullptr;
    b2Body& Read() const;
    b2Body& Edit();
    std::vector<Collider2D*> colliders;
    std::size_t index = 0;  // in PhysicsState::bodies
    Vec2 moveTarget;
    float rotateTarget = 0;
    b2Vec2 ownVelocity{0, 0};
    float ownAngularVelocity = 0;
    b2Vec2 dropForce{0, 0};              // forces on a drop, waiting for the next step (metres)
    Collider2D* dropCollider = nullptr;  // its one collider, and that collider's id
    std::uint64_t dropId = 0;
};
static_assert(offsetof(PhysicsBody, state) <= 64, "what every step reads of a body fits one cache line");

// Where a collider's shapes live while it is attached.
struct ColliderSlot {
    PhysicsBody* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    Vec3 scale{1, 1, 1};  // the object's lossy scale the shapes were built with
    Vec2 placePosition;   // a child collider's place on its body's object when built
    float placeRotation = 0;
    int layer = 0;         // the object's layer, read by the contact filter inside the step
    int pairs = 0;         // entries in the contact table
    bool drop = false;     // solved as a drop: no fixtures, this circle instead
    b2CircleShape circle;  // in the body's frame, metres
};

// What happens to a collider's touching pairs when its shapes go away.
enum class ExitMode {
    Immediate,  // it leaves: Exit events now
    Limbo,      // it is rebuilt: the next step tells which pairs still touch
    Quiet,      // teardown: forget the pairs, call no game code
};

// Turns shapes described in a collider object's local space into fixtures on a body, in metres and in
// the body's frame (the body object's current pose, so a pending teleport does not skew them).
class ShapeBuilder {
public:
    ShapeBuilder(const Collider2D& collider, const PhysicsBody& body, float metresPerUnit,
                 const b2FixtureDef& def, std::vector<b2Fixture*>& out);

    void Circle(Vec2 center, float radius);
    // Any simple polygon, either winding.
    void Polygon(const std::vector<Vec2>& points);
    // Two-sided segments between consecutive points.
    void Edges(const std::vector<Vec2>& points);
    // A one-sided chain: solid on the right of the walking direction as drawn.
    void Chain(const std::vector<Vec2>& points, bool loop);

    // Instead of making fixtures, keep the one circle the collider describes (for a drop).
    void CaptureCircle(b2CircleShape* circle) { _capture = circle; }
    // Exactly one circle was described.
    bool CapturedOneCircle() const { return _captured == 1 && !_other; }

private:
    b2Vec2 ToBody(Vec2 local) const;
    std::vector<b2Vec2> ToBody(const std::vector<Vec2>& points) const;
    void AddShape(const b2Shape& shape);
    void AddConvex(const b2Vec2* points, int count);

    b2FixtureDef _def;
    b2Body* _body;
    std::vector<b2Fixture*>* _out;
    float _metres;
    Vec2 _offset;
    Vec2 _scale;
    Vec2 _position;  // the collider object's world pose
    float _cos = 1, _sin = 0;
    b2Transform _bodyFrame;  // the body object's world pose, in metres
    bool _mirrored = false;
    b2CircleShape* _capture = nullptr;
    int _captured = 0;
    bool _other = false;
};

// A pair that left while touching, to be told once the world is consistent again.
struct PendingExit {
    Weak<Collider2D> low;
    Weak<Collider2D> high;
    Weak<Rigidbody2D> lowBody;
    Weak<Rigidbody2D> highBody;
    Vec2 relativeVelocity;  // high's body minus low's, units/s
    bool sensor = false;
    std::uint8_t told = 0;  // the sides that were told Enter
};

// The contact data of one event, read once for both sides when a handler first asks (Collision2D).
// An Enter's or Stay's comes from its pair in the table; an Exit's pair is gone, so its velocity is
// worked out from the two colliders.
struct TouchSource {
    PhysicsState* state = nullptr;
    const PairKey* key = nullptr;           // null for an Exit: no points
    const Weak<Collider2D>* low = nullptr;  // an Exit's colliders
    const Weak<Collider2D>* high = nullptr;
    bool velocityKnown = false;
    Vec2 relativeVelocity;  // high's body minus low's
    bool read = false;
    int pointCount = 0;
    Vec2 points[2];
    Vec2 normal;  // towards the low side

    // Ready for another event, with nothing of it read yet: one record serves a whole delivery pass.
    void Begin(const PairKey* pairKey, const Weak<Collider2D>* lowSide, const Weak<Collider2D>* highSide,
               const Vec2* relative) {
        key = pairKey;
        low = lowSide;
        high = highSide;
        read = false;
        velocityKnown = relative != nullptr;
        if (relative) relativeVelocity = *relative;
    }
    void Fill(const Collision2D& collision);
};

// Everything behind PhysicsWorld.
class PhysicsState final : public b2ContactListener, public b2ContactFilter {
public:
    explicit PhysicsState(const PhysicsSettings& settings);
    ~PhysicsState() override;

    // --- units ---
    float Metres() const { return settings.unitsToMetres; }
    b2Vec2 ToMetres(Vec2 v) const { return {v.x * settings.unitsToMetres, v.y * settings.unitsToMetres}; }
    // By the scale's inverse, worked out once: the write-back turns every drop's position back into
    // game units, and a division costs several multiplications.
    Vec2 ToUnits(b2Vec2 v) const { return {v.x * unitsPerMetre, v.y * unitsPerMetre}; }

    // --- used by the components ---
    void EnableRigidbody(Rigidbody2D& rigidbody);
    void DisableRigidbody(Rigidbody2D& rigidbody, ExitMode mode);
    // The rigidbody's body, created now if the component is enabled on an active object.
    PhysicsBody* EnsureBody(Rigidbody2D& rigidbody);
    void ApplyBodyType(Rigidbody2D& rigidbody);
    void ApplySimulated(Rigidbody2D& rigidbody);
    void ApplyContinuous(Rigidbody2D& rigidbody);
    void RefreshMass(PhysicsBody& body);

    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider, ExitMode mode);
    void RebuildCollider(Collider2D& collider);
    void SwitchTrigger(Collider2D& collider);
    void RefilterCollider(Collider2D& collider);
    void RefreshSurface(Collider2D& collider);

    // --- the step ---
    void Step(float dt);

    // --- b2ContactListener / b2ContactFilter (inside b2World::Step: record only) ---
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    static Collider2D* ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    }
    bool LayerMaskHas(std::uint32_t mask, const Collider2D& collider) const;
    void RefilterAll();
    // Colliders whose place (drop solver or Box2D) no longer fits the drop layers move over.
    void RequalifyDrops();
    // The pairs in the table and the touches of drops told nothing of each other, which only the
    // drops' lists hold.
    int TouchingPairs();
    // A collider switched its stays on or off: the pairs look again at whether they take any.
    void StaysChanged() { ++_staysVersion; }
    // Whether `own`'s side of a pair with `other` takes stays.
    static bool WantsStays(const Collider2D& own, const Collider2D& other);
    // A collider switched whether it hears its own layer: as StaysChanged, and a drop's record is
    // gathered again to carry it.
    void HearingChanged(Collider2D& collider);
    // Whether a pair of the two is told nothing at all (Collider2D::SetOwnLayerContacts).
    static bool Quiet(const Collider2D& low, const Collider2D& high);
    // The same for two drops of this report, from their records: such a pair has no place in the
    // table, its touch being in the drops' lists alone.
    bool QuietDrops(int a, int b) const {
        const SolverDrop& x = _drops[static_cast<std::size_t>(a)];
        const SolverDrop& y = _drops[static_cast<std::size_t>(b)];
        return !x.hearsOwnLayer && !y.hearsOwnLayer && x.layer == y.layer;
    }
    // The pair's stays and quiet brought up to date after a collider changed them.
    void RefreshStays(ContactPair& pair);
    // An untold pair touching since a quiet begin, at the stays walk: told Enter once no longer quiet.
    void HearUnheard(std::size_t index, ContactPair& pair);
    int DropTouching() const { return _dropTouching; }
    // A drop's record while it is newer than its Box2D body (PhysicsBody::Read), else null. Inline:
    // the step asks it for every drop.
    const SolverDrop* AheadRecord(const PhysicsBody& body) const {
        if (!body.recordAhead) return nullptr;
        // While the drops are gathered, those not reached yet once records have begun to move have
        // theirs in the copy of the last step's.
        bool moved = _recordsMoved && body.dropRound != _dropRound;
        const std::vector<SolverDrop>& records = moved ? _previousDrops : _drops;
        return &records[static_cast<std::size_t>(body.dropIndex)];
    }
    // A body's pose and speeds as they are now (metres, radians): a drop's from its record while that
    // is newer, without bringing Box2D's body up to date.
    struct Motion {
        b2Vec2 position;
        float angle;
        b2Vec2 velocity;
        float spin;
    };
    Motion MotionOf(const PhysicsBody& body) const {
        if (const SolverDrop* d = AheadRecord(body)) return {d->position, d->angle, d->velocity, d->spin};
        const b2Body& b = *body.box2d;
        return {b.GetPosition(), b.GetAngle(), b.GetLinearVelocity(), b.GetAngularVelocity()};
    }
    bool Awake(const PhysicsBody& body) const;
    // Writes a drop's newer record into its Box2D body.
    void CatchUp(const PhysicsBody& body) const;

    PhysicsSettings settings;
    const float unitsPerMetre = 1 / settings.unitsToMetres;
    b2World world;
    // The drops' bodies, out of `world`: never stepped, so Box2D's steps do not walk a thousand
    // bodies they would only skip.
    b2World dropRecords{b2Vec2(0, 0)};
    std::array<std::uint32_t, PhysicsWorld::LAYER_COUNT> layerMasks{};
    double lastSolveMicroseconds = 0;
    double lastTotalMicroseconds = 0;
    PhysicsStepSplit lastSplit;

private:
    // A touch begun or ended. Box2D's name two colliders, whose pair is looked up or made afterwards;
    // the drop solver's name their pair, already in the table, by key, so the colliders need not be
    // visited again.
    struct RawContact {
        Collider2D* a;  // null: a pair of the drop solver's
        Collider2D* b;
        b2Contact* contact;
        Vec2 relativeVelocity;  // b's body minus a's (the drop solver's: high's minus low's), units/s
        bool begin;
        bool sensor;
        std::size_t hint = ~std::size_t{0};  // where its pair is in the table, when known
        PairKey key{};                       // the drop solver's
    };
    enum class EventKind : std::uint8_t { Enter, Stay, Exit };
    struct PairEvent {
        PairKey key;
        std::size_t hint;  // where the pair was in the table when queued
        EventKind kind;
        Vec2 relativeVelocity;  // high minus low (Enter only)
    };

    PhysicsBody* CreateBody(GameObject& object, Rigidbody2D* rigidbody, b2BodyDef def);
    void DestroyBody(PhysicsBody* body);
    Rigidbody2D* FindRigidbody(const Collider2D& collider) const;
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    bool ShapeMoved(const Collider2D& collider) const;
    // Whether code may have moved, turned or scaled the body's object since they last agreed.
    class ParentsKeys {
    public:
        std::uint64_t Of(const GameObject& object);
        void Forget() { _parent = nullptr; }

    private:
        const GameObject* _parent = nullptr;
        std::uint64_t _key = 0;
    };
    static bool ObjectTouched(const PhysicsBody& body, ParentsKeys& keys);
    static void RememberVersions(PhysicsBody& body, ParentsKeys& keys);
    void WakeAround(PhysicsBody& body);

    // Drops.
    bool SolvesAsDrop(const Collider2D& collider) const;
    void MarkDrop(ColliderSlot& slot, bool drop);
    void MoveBody(PhysicsBody& body, b2World& to);
    void UpdateEnabled(PhysicsBody& body);
    void RequalifyDrop(Collider2D& collider);
    void StepDrops(float dt);
    void GatherDrops();
    // A drop of the last report leaves the drops (its body goes, is handed to Box2D or is no longer
    // simulated): the lists name it no more, and what it touched wakes.
    void ForgetDrop(const PhysicsBody& body);
    void PlaceDrop(PhysicsBody& body, std::size_t at, const SolverDrop* record);
    SolverDrop DropFromBody(PhysicsBody& body);
    b2Vec2 DropCentre(const Collider2D& drop) const;
    void GatherObstacles();
    void WriteDrops(float dt);
    void Wake(PhysicsBody& body);
    bool StillTouching(const ContactPair& pair) const;
    void WakeTouchingSleepers();
    void RecordDropTouches();
    struct DropContact;
    bool ListContact(int owner, const DropContact& contact);
    void ListDropContacts();
    bool ListSolverTouches();
    struct OwnedContact;
    bool ListOwned(const std::vector<OwnedContact>& contacts);
    void ListKept();
    void RecordAgainstTable(int touchingBefore);
    void RecordChanges();
    void RecordChangesOf(int drop, int before);
    void KeepQuietContacts();
    void BeginChangedHearing();
    struct DropContactLists;
    static int SamePrefix(const DropContactLists& now, int drop, const DropContactLists& last, int before);
    static bool Listed(const DropContactLists& lists, int drop, std::uint64_t other);
    void EndOrKeep(int drop, DropContact contact);
    int DropIndexOf(const Collider2D* collider) const;
    bool SleptThisStep(const Collider2D* collider) const;
    bool StillClose(int drop, int index) const;
    int DropIndexNow(const DropContact& contact) const;
    bool KeptAsleep(int drop, const DropContact& contact, int otherNow) const;
    Collider2D* ColliderNow(const DropContact& contact) const;
    // pairMayExist: a quiet pair (QuietDrops) may still be in the table, told before it became
    // quiet, and is looked for.
    void BeginDropContact(int drop, const DropContact& contact, bool pairMayExist = false);
    void EndDropContact(std::uint64_t ownerId, const DropContact& contact);
    struct Touching {
        Collider2D* collider;
        std::uint64_t id;
        PhysicsBody* body;
    };
    void TouchFromDrops(Touching a, Touching b, bool sensor, Vec2 relativeVelocity);
    bool ReadDropTouch(TouchSource& touch, const Collider2D& low, const Collider2D& high);

    // Pairs.
    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    ContactPair& InsertPair(PairKey key, Collider2D& low, Collider2D& high, bool sensor);
    // A pair just made in the table takes its colliders.
    void SetUpPair(ContactPair& pair, Collider2D& low, Collider2D& high, bool sensor);
    // A touch of the pair begins or ends (one of its shapes' contacts): the pair's events.
    void BeginTouch(ContactPair& pair, b2Contact* contact, Vec2 relativeVelocity);
    void EndTouch(ContactPair& pair, b2Contact* contact);
    void ErasePair(PairKey key);
    void ErasePair(ContactPair& pair);
    void EndPairs(Collider2D& collider, ExitMode mode, std::vector<PendingExit>& exits);
    void EndPair(PairKey key, ExitMode mode, std::vector<PendingExit>& exits);
    Vec2 VelocityOf(const Collider2D& collider) const;
    bool Live(const Collider2D* collider) const;

    // Step phases.
    void SyncFromObjects(float dt);
    void ApplyQueuedMove(PhysicsBody& body, float dt);
    void WriteToObjects();
    void ProcessContacts();
    void DeliverEvents();
    void DeliverExits(std::vector<PendingExit>& exits);
    // An Exit from the step's events: the pair is erased (or, touching again, untold) before its
    // sides hear of it.
    void DeliverExit(ContactPair& pair, TouchSource& touch, Collision2D& collision);
    // One side of an event: its collider, its rigidbody (null: none) and, when known, that
    // rigidbody's object. An Enter's or Stay's collider is its pair's: while the pair is in the table
    // and touching, both colliders are attached, so the pointer holds and needs no liveness token
    // (DeliverablePair asks the tokens only for a pair set aside meanwhile). An Exit's pair is gone:
    // its colliders are reached through weak references.
    struct EventSide {
        Collider2D* collider;
        const Weak<Collider2D>* weak;  // an Exit's; null otherwise
        Rigidbody2D* rigidbody;
        GameObject* bodyObject;
        Collider2D* Current() const { return weak ? weak->Get() : collider; }
    };
    struct Delivery {
        bool sensor;
        const PairKey* key;  // an Enter's or Stay's pair; null for an Exit
        std::size_t hint;    // where the pair is in the table
        std::uint8_t told;   // the sides told Enter, for a Stay or Exit
        EventSide low;
        EventSide high;
        const Vec2* relativeVelocity;  // high's minus low's; read when asked for if null
    };
    // Tells both sides in turn, the low id's first. An Enter or Stay needs the pair to still be in the
    // table and both colliders live before each call; an Exit goes to the sides in `told`.
    template <EventKind K>
    void Deliver(const Delivery& event, TouchSource& touch, Collision2D& collision);
    // Calls the hooks of the own side's objects; false when the pair stopped being live meanwhile.
    template <EventKind K>
    bool DeliverSide(const Delivery& event, bool ownIsLow, TouchSource& touch, Collision2D& collision);
    // After a hook ran: whether the pair can still be delivered. An Enter or Stay needs both
    // colliders live and, once the epoch moved, the pair still deliverable; an Exit, both still here.
    template <EventKind K>
    bool StillLive(const Delivery& event, const EventSide& own, const EventSide& other,
                   std::uint64_t& checked);
    // An Enter's or Stay's check once something left or had its pairs ended since the last one.
    bool StillLiveAfterChange(const Delivery& event, const EventSide& own, const EventSide& other,
                              std::uint64_t& checked);
    // The pair an Enter or Stay is for, while both its colliders are still here: touching (both are
    // then attached), or set aside by a rebuild with both alive, which their tokens tell.
    ContactPair* DeliverablePair(const PairKey& key, std::size_t hint = ~std::size_t{0});
    static bool Deliverable(const ContactPair& pair);
    // The one hook of the component that the event names.
    template <EventKind K>
    static void CallHook(Component& component, bool sensor, Collider2D& other, Collision2D& collision);

public:
    // For TouchSource: the pair's contact points and normal, and the bodies' relative velocity.
    void ReadTouch(TouchSource& touch);
    Vec2 RelativeVelocity(const TouchSource& touch);

private:
    std::vector<std::unique_ptr<PhysicsBody>> _bodies;
    ContactTable _pairs;
    std::vector<PairKey> _endingKeys;  // EndPairs' scratch
    std::vector<RawContact> _raw;    // filled during b2World::Step, emptied right after it
    std::vector<PairEvent> _events;  // this step's events, in delivery order
    std::vector<PairKey> _limbo;     // pairs of rebuilt colliders, settled after the next step
    std::uint32_t _stepIndex = 0;
    std::uint32_t _staysVersion = 1;
    std::uint32_t _mayStayVersion = 0;  // the version the table's MayStay bytes were last reset for
    // Bumped whenever colliders leave or have their pairs ended for them: until it moves, a pair found
    // live stays live (short of being destroyed or ending its own touch), so delivery need not look
    // everything up before every call.
    std::uint64_t _epoch = 0;
    int _continuousBodies = 0;
    bool _stepping = false;

    // The drop solver's step: its drops and the bodies and colliders they stand for; the Box2D shapes
    // they may meet and whose colliders those are; the layers drops collide with; how many pairs it
    // reported touching at its last step.
    DropSolver _dropSolver;
    std::vector<SolverDrop> _drops;
    std::vector<SolverDrop> _previousDrops;  // the step before's, once gathering moves them
    bool _recordsMoved = false;
    std::vector<PhysicsBody*> _dropBodies;
    std::vector<PhysicsBody*> _obstacleBodies;  // the enabled bodies that are not drops, this step
    std::vector<SolverObstacle> _obstacles;
    std::vector<Collider2D*> _obstacleColliders;
    std::vector<Collider2D*> _dropColliders;
    std::vector<std::uint64_t> _dropIds;  // the drops' collider ids
    std::vector<int> _beforeIndex;        // each drop's index at the last report, or -1
    std::vector<int> _nowIndex;           // the other way, once records moved: -1 for one gone
    // Drops of both reports whose layer or hearing changed in between, and a mark per drop of them.
    std::vector<int> _hearingChanged;
    std::vector<char> _hearingMarks;
    std::uint32_t _dropMeets = 0;
    std::uint32_t _dropRound = 0;  // drop solver steps so far
    int _dropTouching = 0;
    bool _anyAsleep = false;  // some drop slept at this step's start

    // What the drops touched at a report, each pair once: under the drop with the smaller collider
    // id, or under the drop when the other side is a Box2D shape. Against the last report's lists a
    // report tells the pair table only what changed. They are stale once something else ends or sets
    // aside such a pair (a collider leaving or rebuilt): the next report then checks every touch
    // against the table. A pair of drops told nothing of each other (QuietDrops) is in the lists
    // alone: a falling stream of one kind begins and ends dozens a step, which the table would
    // insert and erase for nothing.
    struct DropContact {
        std::uint64_t other = 0;  // the other collider's id
        int index = -1;           // the other drop or the obstacle, in the report's vectors
        bool obstacle = false;
    };
    struct OwnedContact {
        int owner;
        DropContact contact;
    };
    // Drop i's contacts are slots[i * width] onwards, count[i] of them.
    struct DropContactLists {
        int width = 8;
        std::vector<std::uint16_t> count;
        std::vector<DropContact> slots;
        std::vector<std::uint64_t> ids;  // each drop's collider id
        int total = 0;
        int Begin(int drop) const { return drop * width; }
        int End(int drop) const { return drop * width + count[static_cast<std::size_t>(drop)]; }
    };
    DropContactLists _contactsNow, _contactsBefore;
    // Calls fn(owner, contact) for each touch of two drops in the lists, both among their first
    // `drops` drops.
    template <typename F>
    static void ForEachDropPair(const DropContactLists& lists, std::size_t drops, F&& fn) {
        drops = std::min(drops, lists.count.size());
        for (std::size_t i = 0; i < drops; ++i)
            for (int k = lists.Begin(static_cast<int>(i)); k < lists.End(static_cast<int>(i)); ++k) {
                const DropContact& c = lists.slots[static_cast<std::size_t>(k)];
                if (!c.obstacle && c.index >= 0 && static_cast<std::size_t>(c.index) < drops) fn(i, c);
            }
    }
    std::vector<OwnedContact> _kept;   // contacts sleeping drops keep without the solver reporting them
    std::vector<char> _beforeVisited;  // per drop of the last report
    std::vector<int> _listNext;        // scratch of ListDropContacts
    bool _dropContactsStale = true;
};

}  // namespace engine::detail
