#pragma once
// The clocks a component can read, owned by the world and updated once per frame.

namespace engine {

struct TimeState {
    float timeScale = 1;             // 0 stops game time and physics; real time goes on
    float deltaTime = 0;             // game seconds this frame (the fixed step inside physics steps)
    float unscaledDeltaTime = 0;     // real seconds this frame
    double time = 0;                 // game seconds since start
    double unscaledTime = 0;         // real seconds since start, advanced per frame
    double realtimeSinceStartup = 0; // real seconds since start
    double fixedTime = 0;            // game seconds of physics simulated
    float fixedDeltaTime = 0.02f;    // game seconds per physics step
    long frameCount = 0;             // frames completed
    int targetFrameRate = 60;        // frames per second the loop aims for
    bool inFixedStep = false;        // true while physics-step hooks run
    bool inFrame = false;            // true while a frame runs (false between frames)
};

}  // namespace engine
