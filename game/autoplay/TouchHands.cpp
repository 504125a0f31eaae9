/*
 * Turns requests into injected touches and keeps one record per slot, so a pressed finger is later
 * ended at the point where it began.
 */
#include "autoplay/TouchHands.h"

#include "engine/input/Input.h"

TouchHands::~TouchHands() {
    LiftAll();
}

void TouchHands::Hold(int slot, engine::Vec2 screen, bool held) {
    Finger& finger = _fingers[static_cast<std::size_t>(slot)];
    if (finger.down) {
        // An answer restarts the count. The fourth call in a row without one lifts the finger, and
        // the next Hold presses again at the point it is given.
        finger.unanswered = held ? 0 : finger.unanswered + 1;
        if (finger.unanswered >= UNANSWERED_FRAMES) Lift(slot);
        return;
    }
    _input->InjectTouch(_firstId + slot, engine::TouchPhase::Began, screen);
    finger = {true, screen, 0};
}

void TouchHands::Lift(int slot) {
    Finger& finger = _fingers[static_cast<std::size_t>(slot)];
    if (!finger.down) return;
    _input->InjectTouch(_firstId + slot, engine::TouchPhase::Ended, finger.at);
    finger = {};
}

void TouchHands::LiftAll() {
    for (int slot = 0; slot < SLOTS; ++slot) Lift(slot);
}

bool TouchHands::AnyDown() const {
    for (const Finger& finger : _fingers)
        if (finger.down) return true;
    return false;
}

void TouchHands::Tap(engine::Vec2 screen) {
    _input->InjectTouch(_firstId + SLOTS, engine::TouchPhase::Began, screen);
    _input->InjectTouch(_firstId + SLOTS, engine::TouchPhase::Ended, screen);
}
