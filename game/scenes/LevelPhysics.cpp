/*
 * Fills in the layer collision table first, then the solver settings, on the physics world it is
 * handed.
 */
#include "scenes/LevelPhysics.h"

#include <cstdint>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "engine/physics/PhysicsWorld.h"

void LevelPhysics::Configure(engine::PhysicsWorld& physics) {
    using namespace LayerNo;
    const int water[] = {WATER_1, WATER_2, WATER_3, WATER_4};
    const int quiet[] = {TRANSPARENT_FX, IGNORE_RAYCAST, UI, BACK, FX, SKIN_FX, GEM_BOX};
    const int level[] = {DEFAULT, WATER, EFFECT, WATER_1, WATER_2, WATER_3, WATER_4};
    for (int a : level)
        for (int b : level) physics.SetLayerCollision(a, b, true);
    // Narrows the blanket true set above, so it must come after it: of the four drop layers WATER
    // keeps only WATER_3, while its pair with DEFAULT stays on.
    for (int a : water) physics.SetLayerCollision(WATER, a, a == WATER_3);
    physics.SetLayerCollision(WATER, EFFECT, false);
    physics.SetLayerCollision(WATER, WATER, false);
    for (int a : quiet)
        for (int b : level) physics.SetLayerCollision(a, b, false);
    physics.SetIterations(VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    physics.SetSubsteps(SUBSTEPS);
    // Gems are circles among the drops: solved with them, each side's weight counts.
    std::uint32_t drops = 1u << EFFECT;
    // One bit per layer number, so the gem layer and the drop layers reach the solver as a single
    // mask.
    for (int a : water) drops |= 1u << a;
    physics.SetDrops(drops, DROP_SUBSTEPS, DROP_SWEEPS);
}
