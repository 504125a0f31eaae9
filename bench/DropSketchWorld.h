#pragma once
// A solver written for the drops alone, as a sketch beside the three worlds of the physics figures
// (see DropSketchWorld.cpp): the same layout, no Box2D, nothing the game uses.
#include <memory>

#include "PileWorld.h"

namespace bench {

// `substeps` per 0.02 s step; `iterations` sweeps over the touching pairs and walls per substep.
std::unique_ptr<PileWorld> MakeDropSketchWorld(const DropLayout& layout, int substeps, int iterations);

}  // namespace bench
