#pragma once
// Fingers for the automatic player and the keyboard: each slot is one finger that can be held down
// at a screen point and lifted, plus taps (down and up again). Everything goes through the input's
// injected touches, so the game's own touch handling sees them exactly like a player's fingers.
//
// A held finger whose target never took it (it went down while the button ignored touches, e.g.
// in its first half second) is lifted again after a few frames, so the next Hold presses anew.
#include <array>

#include "engine/core/Vec.h"

namespace engine {
class Input;
}

class TouchHands {
public:
    static constexpr int SLOTS = 2;
    // Frames a finger may stay down on a target that does not answer before it is lifted.
    static constexpr int UNANSWERED_FRAMES = 4;

    // Each user takes its own range of finger ids (SLOTS + 1 of them from firstFingerId), far above
    // the ones the platform hands out (the lowest free, from 0), so they never meet.
    TouchHands(engine::Input& input, int firstFingerId) : _input(&input), _firstId(firstFingerId) {}
    TouchHands(const TouchHands&) = delete;
    TouchHands& operator=(const TouchHands&) = delete;
    ~TouchHands();

    // Keeps slot's finger down at screen (pixels, origin bottom-left), pressing it if it is up.
    // held: whether the target reports being held, for the re-press rule above.
    void Hold(int slot, engine::Vec2 screen, bool held);
    void Lift(int slot);
    void LiftAll();
    bool IsDown(int slot) const { return _fingers[static_cast<std::size_t>(slot)].down; }
    bool AnyDown() const;
    // A finger that goes down and comes up at screen (the up arrives one frame after the down).
    void Tap(engine::Vec2 screen);

private:
    struct Finger {
        bool down = false;
        engine::Vec2 at;
        int unanswered = 0;  // frames down without the target answering
    };
    engine::Input* _input;
    int _firstId;
    std::array<Finger, SLOTS> _fingers{};
};
