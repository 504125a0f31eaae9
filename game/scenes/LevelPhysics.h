#pragma once
// The physics every level runs with: which layers touch, and the solver's iterations and substeps.
// Applied by each level scene as it is built (the settings belong to the world, so the last scene
// built decides; every level scene asks for the same).
namespace engine {
class PhysicsWorld;
}

class LevelPhysics {
public:
    // Box2D's share, per substep, and substeps per 0.02 s physics step: what is not a drop (the press
    // bar, and whatever else moves). With the drops out of Box2D it has no pile to hold up.
    static constexpr int VELOCITY_ITERATIONS = 4;
    static constexpr int POSITION_ITERATIONS = 1;
    static constexpr int SUBSTEPS = 2;
    // The drops and gems, in the engine's drop solver (see PhysicsWorld.h): substeps and sweeps per
    // physics step. Measured with the bench's "physics settings weighed" and the tool in
    // tests/game/scenes: at 2 and 2 the bench's 1,000-drop pile sinks 11% with a quarter of a radius
    // of overlap (Box2D at the settings the game had: 17% and a third, for twice the time), a glass
    // holds 286-292 and 189-195 drops (overflow is judged from 275 and 180, and begins when a drop
    // spills) and fills to its lines at about the same counts as before. Three substeps sink 10% for a
    // third more time.
    static constexpr int DROP_SUBSTEPS = 2;
    static constexpr int DROP_SWEEPS = 2;

    // Layers:
    //   WATER_1, WATER_2, WATER_3, WATER_4  the drops: they touch each other and the glass, which is
    //                                       what lets drops of different kinds join the mix (drop
    //                                       layers, with EFFECT);
    //   DEFAULT                             glasses, containers, gates and every trigger area;
    //   WATER                               the press bar: it presses the mix (WATER_3) only, so the
    //                                       streams of unjoined drops pour past it while it waits;
    //   EFFECT                              gems: they touch drops and glass, not the press bar;
    //   the rest (UI, FX, ...)              touch nothing of the level.
    static void Configure(engine::PhysicsWorld& physics);
};
