#include "engine/time/FrameClock.h"

#include <algorithm>

namespace engine {

FrameTiming FrameClock::Advance(double realDelta, double timeScale) {
    FrameTiming timing;
    timing.unscaledDelta = std::clamp(realDelta, 0.0, MAX_DELTA);
    timing.scaledDelta = timing.unscaledDelta * std::max(timeScale, 0.0);
    _accumulator += timing.scaledDelta;
    // A tiny epsilon keeps 0.02 + 0.02 + ... from losing a step to rounding.
    while (_accumulator + 1e-9 >= FIXED_STEP) {
        _accumulator -= FIXED_STEP;
        ++timing.physicsSteps;
    }
    if (_accumulator < 0) _accumulator = 0;
    return timing;
}

}  // namespace engine
