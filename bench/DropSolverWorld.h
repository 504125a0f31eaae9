#pragma once
// The engine's solver for drops (engine/physics/DropSolver.h) on its own, beside the three worlds of
// the physics figures: the same layout, the glass as Box2D fixtures the drops meet as obstacles, and
// no engine layer around it.
#include <memory>

#include "PileWorld.h"

namespace bench {

// `substeps` per 0.02 s step; `sweeps` position sweeps per substep.
std::unique_ptr<PileWorld> MakeDropSolverWorld(const DropLayout& layout, int substeps, int sweeps);

}  // namespace bench
