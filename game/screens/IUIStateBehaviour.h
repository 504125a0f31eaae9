#pragma once
// The contract of every screen the UI state machine switches between.
#include "screens/UIState.h"

class IUIStateBehaviour {
public:
    virtual ~IUIStateBehaviour() = default;
    // The constant state the screen is registered under.
    virtual UIState State() const = 0;
    // True from entering (or restoring) until the exit animation has finished; a switch waits on it.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    // Show the screen from scratch.
    virtual void OnEnter() = 0;
    // Start hiding; clear Active once hidden.
    virtual void OnExit() = 0;
    // Uncovered again after a pop: set Active and refresh.
    virtual void OnRestore() = 0;
    // It will be entered within seconds, while the player watches something calmer: make ready
    // now what its first frames would stall on. Nothing by default.
    virtual void PrepareToEnter() {}
};
