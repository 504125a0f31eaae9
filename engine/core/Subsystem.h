#pragma once
// A service the world drives each frame (physics, input, tweens, rendering, audio). The world calls
// the hooks in a fixed order around the components' hooks; see World::Frame.

namespace engine {

class World;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Start of the frame, before any component hook (input is read here).
    virtual void BeginFrame(World& /*world*/) {}
    // One physics step of dt game seconds, after the components' FixedUpdate.
    virtual void FixedStep(World& /*world*/, float /*dt*/) {}
    // After the components' Update and the routines (tweens advance here).
    virtual void Update(World& /*world*/) {}
    // After LateUpdate: draw the frame.
    virtual void Render(World& /*world*/) {}
    // End of the frame, after destroyed objects are freed.
    virtual void EndFrame(World& /*world*/) {}
};

}  // namespace engine
