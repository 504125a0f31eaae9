#pragma once
// 2D physics for the world's objects, over Box2D 2.4. Added once by the app:
//     world.AddSubsystem<PhysicsWorld>(settings);
// Rigidbody2D and the Collider2D kinds find it through the world when they are enabled.
//
// Units. Game code only ever sees game units (positions, sizes, velocities in units and units/s,
// rotations in degrees). Box2D is tuned for objects of 0.1 to 10 m and pads every shape with a fixed
// skin of about 0.01 m, while the game's drops are under 0.1 units across, so everything is scaled by
// `unitsToMetres` on the way in and back on the way out. Masses are in kilograms either way; a
// collider's density is kilograms per square game unit.
//
// Speed limit. Box2D moves a body at most 2 m per solver step, so no body goes faster than
// 2 / (unitsToMetres * stepSeconds / substeps) units/s: 30 units/s with the defaults (0.02 s steps,
// scale 10, three substeps).
//
// Substeps and iterations. Deep piles need substeps, not iterations. Box2D 2.4 constrains two circles
// only once they overlap, so within one solver step drops fall into each other unopposed (by an
// amount that grows with the square of the step) and only position correction pushes them apart
// later. Measured with 1,000 drops of radius 0.065 in a 3-unit-wide box (the bench's "physics
// settings weighed"): with one substep the pile settles about 40% lower, drops up to 80% of a radius
// into each other, whatever the iterations (8/3, 8/10 and 30/3 alike); two substeps keep it to 16%,
// three to 12%, and cost some 3 ms a step. Hence the drop layers below, whose solver holds such a pile
// at 10% for about 1 ms.
//
// A physics step (FixedStep, after the components' FixedUpdate):
//   1. Objects moved by code since the last step teleport their bodies; colliders whose object was
//      scaled, or moved relative to its body, rebuild their shapes.
//   2. Box2D steps `substeps` times. Its contact listener only records which pairs began and ended
//      touching; no game code runs while Box2D is locked. Then the drop solver steps the drops
//      against the shapes where Box2D left them, and what its drops touch is recorded the same way.
//   3. Dynamic and kinematic bodies write their pose to their objects.
//   4. Events are delivered: exits and enters in the order they happened, then one stay per pair
//      still touching (skipped while both bodies sleep; only to the sides whose collider has stay
//      events on, Collider2D::SetStayEvents). The two sides of a pair are told in turn,
//      the older collider's first. Before each call both colliders are checked to be alive, enabled
//      and active and the pair to still be touching, so when a handler ends the pair (deactivating
//      an object, switching a trigger) the side not yet told never hears of it. Handlers may do
//      anything: deactivate, create or destroy objects, change layers, switch triggers. Creation
//      takes effect from the next step.
//
// Leaving while touching. When a collider stops taking part while it touches another (its component
// or body disabled, its object deactivated or destroyed, its trigger flag switched, its rigidbody's
// `simulated` cleared), the Exit events of its pairs are delivered at once, from inside that call,
// to the sides that heard the Enter and whose object is still active; the departing collider is
// still valid during it. A destroyed collider leaves when it is freed at the end of the frame;
// unloading a scene makes all its colliders leave that way.
//
// Drops. A liquid of a thousand small circles is more than Box2D 2.4 steps cheaply (see DropSolver.h),
// so layers can be named as drop layers (SetDrops). A collider there that is a body's only collider,
// a circle without offset on the rigidbody's own object, solid, on a dynamic body without continuous
// collision, is solved by the drop solver instead of Box2D: it meets other drops and every Box2D shape of a
// layer it collides with (pushing dynamic bodies back), and its events, stays, layers, triggers, forces,
// velocities, teleports and Simulated flag behave as above. What differs: a drop does not fall asleep by
// itself (one put to sleep stays put until an awake drop or moving body touches it, what it rests on goes,
// or code wakes it), its contact with a non-drop shape reports no contact points (two drops report
// one), two drops that touched stay touching until they are 0.01 m apart (Box2D's linear slop twice,
// about 1.5% of the game's drop radius: resting pairs would otherwise flicker in and out), a dynamic
// Box2D body touching drops is moved by them (the upper side yields, so a body floats on the pile and
// drops resting on a body do not weigh it down), and the world's queries (OverlapPoint, OverlapCircle,
// Raycast) do not find drops.
//
// Layers. Each collider is on its object's layer (0 … 31); a 32 × 32 matrix, symmetric, says which
// layers collide. Box2D's 16 category bits cannot hold 32 layers, so the matrix is applied by a
// contact filter, and b2Filter is left at its defaults. The matrix applies to triggers too; queries
// take a layer mask of their own (bit n = layer n).
//
// Main thread only, like the rest of the world.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/Vec.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
namespace detail {
class PhysicsState;
}

struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};         // game units / s²
    float unitsToMetres = 10;        // Box2D metres per game unit; fixed when the world is made
    int velocityIterations = 4;      // per substep
    int positionIterations = 2;      // per substep
    int substeps = 3;                // Box2D steps per physics step; deep piles compress with fewer
    bool allowSleep = true;          // resting bodies stop being simulated until touched
    bool queriesHitTriggers = true;  // OverlapPoint, OverlapCircle and Raycast report trigger colliders
    float bounceThreshold = 1;       // game units/s; slower impacts do not bounce
    // Drops (see "Drops" above): the layers whose lone circles on dynamic bodies are solved as drops,
    // and that solver's substeps and position sweeps per physics step.
    std::uint32_t dropLayers = 0;
    int dropSubsteps = 3;
    int dropSweeps = 2;
};

// Where the last step's real time went, in microseconds. Everything but box2d and dropSolver is the
// physics layer's own work.
struct PhysicsStepSplit {
    double sync = 0;        // bodies following objects moved by code, rebuilt shapes
    double box2d = 0;       // Box2D's substeps
    double dropSolver = 0;  // the drop solver itself
    double drops = 0;       // drops handed to the solver and back, their touches into the pair table
    double writeBack = 0;   // poses back to the objects
    double contacts = 0;    // begins and ends turned into pair events, and the stays
    double events = 0;      // event delivery, the handlers included
};

class PhysicsWorld : public Subsystem {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- settings (take effect from the next step) ---
    const PhysicsSettings& Settings() const;
    void SetGravity(Vec2 gravity);
    // Iterations below 1 are raised to 1.
    void SetIterations(int velocityIterations, int positionIterations);
    void SetSubsteps(int substeps);
    void SetAllowSleep(bool allow);
    void SetQueriesHitTriggers(bool hit);
    float UnitsToMetres() const;
    // Which layers are solved as drops (bit n = layer n; 0: none), with the drop solver's substeps and
    // sweeps (raised to 1). Colliders already in the world move to or from the drop solver now, their
    // pairs carrying on if they still touch after the next step.
    void SetDrops(std::uint32_t layers, int substeps, int sweeps);

    // --- layer collision matrix (every pair collides by default; layers outside 0 … 31 are ignored) ---
    // Symmetric. Existing contacts between the two layers are re-examined at the next step, so a
    // pair that may no longer collide ends with the usual Exit events.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;
    // Bit n set: `layer` collides with layer n.
    std::uint32_t LayerCollisionMask(int layer) const;

    // --- queries (world units; layerMask bit n = layer n) see the bodies as of the last step: an
    //     object moved by code since is still found at its old place. The colliders returned stay
    //     valid until the end of the frame. ---
    // Colliders whose area contains the point (edges and chains have no area).
    std::vector<Collider2D*> OverlapPoint(Vec2 point, std::uint32_t layerMask = ALL_LAYERS) const;
    // Colliders overlapping the circle.
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius,
                                           std::uint32_t layerMask = ALL_LAYERS) const;
    // The closest collider along the ray (direction need not be unit length). A ray that starts
    // inside a solid shape does not hit that shape.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                         std::uint32_t layerMask = ALL_LAYERS) const;

    // --- statistics, for benchmarks and tests ---
    int BodyCount() const;
    // Box2D contacts, including pairs whose bounding boxes overlap without touching, and the pairs
    // the drop solver found touching.
    int ContactCount() const;
    // Collider pairs touching (or overlapping, for triggers) after the last step.
    int TouchingPairCount() const;
    // Real time of the last step's Box2D solving, and of the whole step (sync, solve, pose write-back
    // and event delivery, including the handlers), in microseconds.
    double LastStepMicroseconds() const;
    double LastStepTotalMicroseconds() const;
    const PhysicsStepSplit& LastStepSplit() const;

    // --- Subsystem ---
    void FixedStep(World& world, float dt) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    std::unique_ptr<detail::PhysicsState> _state;
};

}  // namespace engine
