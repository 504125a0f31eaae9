#pragma once
// The three worlds the physics figures set side by side, each built from the same DropLayout:
//   Engine   — the game's own physics layer, configured as the game's start-up configures it, with
//              the drops as objects carrying a Rigidbody2D, a CircleCollider2D and a contact
//              handler doing what the game's drops do on every contact;
//   Defaults — plain Box2D as the library comes: continuous collision on, 8 velocity and 3 position
//              iterations, one step per physics step, thin chain walls, game units taken as metres;
//   Matched  — the engine's physics without the engine: a bare Box2D world holding the glass as
//              thick boxes at the engine's scale, and the engine's drop solver with the levels'
//              settings moving the drops (DropSolverWorld.h). Engine ÷ Matched is the cost of the
//              engine's layer itself.
#include <memory>
#include <string>
#include <vector>

#include "DropPile.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

enum class PileWorldKind { Engine, Defaults, Matched };

class PileWorld {
public:
    virtual ~PileWorld() = default;
    // One physics step of the game (0.02 s), however many Box2D steps that takes.
    virtual void Step() = 0;
    virtual int AwakeBodies() const = 0;
    // Box2D contacts, including pairs whose padded bounding boxes overlap without touching.
    virtual int ContactCount() const = 0;
    // Box2D's own part of the last step, in milliseconds, where the world can tell it apart;
    // otherwise negative.
    virtual double LastSolveMilliseconds() const { return -1; }
    // The engine's split of its last step; null for the other worlds.
    virtual const engine::PhysicsStepSplit* LastSplit() const { return nullptr; }

    // Box2D's own timers summed since the world was built, in milliseconds, where the world can
    // read them (b2World::GetProfile after each of its steps).
    struct Phases {
        double collide = 0;     // narrow phase: updating every contact's manifold
        double solve = 0;       // islands, constraints and the broad phase (includes the four below)
        double solveInit = 0;   // warm starting and constraint set-up
        double velocity = 0;    // velocity iterations
        double position = 0;    // position iterations
        double broadphase = 0;  // moving proxies and finding new pairs
        double toi = 0;         // continuous collision
        bool known = false;
    };
    virtual Phases PhaseTotals() const { return {}; }
    virtual void ResetPhaseTotals() {}

    // Where the drops are now, in game units, in the layout's order.
    virtual std::vector<engine::Vec2> DropPositions() const = 0;

    // Deactivates the drops one after another, as the pool takes them back when a level ends, and
    // returns how long that took in milliseconds; negative for a world without objects.
    virtual double PutAwayMilliseconds() { return -1; }
};

const char* KindName(PileWorldKind kind);
std::unique_ptr<PileWorld> MakePileWorld(PileWorldKind kind, const DropLayout& layout);
// The engine's world as the game sets it up (the start-up's settings, then the levels' own).
std::unique_ptr<PileWorld> MakeEnginePileWorld(const DropLayout& layout);
// The same with other iterations, substeps or scale than the game's, for weighing a change.
std::unique_ptr<PileWorld> MakeEnginePileWorld(const DropLayout& layout,
                                               const engine::PhysicsSettings& settings);

// The drop template's material as the game's scenes build it, when a scene defines a drop template;
// otherwise the defaults of DropMaterial. `source` says where the numbers came from. Reading the
// template starts the game's world once, with its save file in scratchDir.
DropMaterial GameDropMaterial(const std::string& scratchDir, std::string& source);

}  // namespace bench
