#pragma once
// Frame timing as a plain value: turns elapsed real time into this frame's unscaled and scaled
// deltas and the number of fixed physics steps, with catch-up capped so a long stall does not
// spiral. A time scale of 0 gives no physics steps while real time still advances. Fast headless
// runs feed it fixed deltas.

namespace engine {

struct FrameTiming {
    double unscaledDelta = 0;  // seconds of real time this frame (capped)
    double scaledDelta = 0;    // seconds of game time this frame
    int physicsSteps = 0;      // fixed steps to run this frame
};

class FrameClock {
public:
    static constexpr double FIXED_STEP = 0.02;      // seconds of game time per physics step
    static constexpr double MAX_DELTA = 1.0 / 3.0;  // longest frame the game will simulate

    FrameTiming Advance(double realDelta, double timeScale);
    double Accumulator() const { return _accumulator; }
    void Reset() { _accumulator = 0; }

private:
    double _accumulator = 0;
};

}  // namespace engine
