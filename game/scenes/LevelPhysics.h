#pragma once
// The physics every level runs with: which layers touch, and the solver's iterations and substeps.
// Applied by each level scene as it is built (the settings belong to the world, so the last scene
// built decides; every level scene asks for the same).
namespace engine {
class PhysicsWorld;
}

class LevelPhysics {
public:
    // Per substep, and substeps per 0.02 s physics step. Measured with the tool in
    // tests/game/scenes: see its header for the figures.
    // Two substeps keep a glass's pile near its true height (a single one lets 1,000 drops settle
    // some 40% lower whatever the iterations; see PhysicsWorld.h) for less than the cost of three.
    // 4/1 iterations against 5/2: the bench's pile sinks and overlaps as much (16.7%, a third of a
    // radius), a glass holds as many drops (271-276 and 174-180, the overflow at 275 and 180) and
    // fills to its lines at about the same counts, for a quarter less solver time in a glass.
    static constexpr int VELOCITY_ITERATIONS = 4;
    static constexpr int POSITION_ITERATIONS = 1;
    static constexpr int SUBSTEPS = 2;
    // The drops themselves (the water layers) are solved by the engine's drop solver, in its own
    // substeps and sweeps per physics step.
    static constexpr int DROP_SUBSTEPS = 3;
    static constexpr int DROP_SWEEPS = 2;

    // Layers:
    //   WATER_1, WATER_2, WATER_3, WATER_4  the drops: they touch each other and the glass, which is
    //                                       what lets drops of different kinds join the mix;
    //   DEFAULT                             glasses, containers, gates and every trigger area;
    //   WATER                               the press bar: it presses the mix (WATER_3) only, so the
    //                                       streams of unjoined drops pour past it while it waits;
    //   EFFECT                              gems: they touch drops and glass, not the press bar;
    //   the rest (UI, FX, ...)              touch nothing of the level.
    static void Configure(engine::PhysicsWorld& physics);
};
