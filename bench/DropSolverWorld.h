#pragma once
// The engine's solver for drops (engine/physics/DropSolver.h) on its own, beside the three worlds of
// the physics figures: the same layout, the glass as Box2D fixtures the drops meet as obstacles, and
// no engine layer around it.
#include <memory>

#include "PileWorld.h"

namespace bench {

// What the profile workload steps (`--profile physics:drop-solver:N:PHASE`).
inline constexpr int DROP_SOLVER_SUBSTEPS = 4;
inline constexpr int DROP_SOLVER_SWEEPS = 2;

// `substeps` per 0.02 s step; `sweeps` position sweeps per substep.
std::unique_ptr<PileWorld> MakeDropSolverWorld(const DropLayout& layout, int substeps, int sweeps);

}  // namespace bench
