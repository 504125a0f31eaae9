#pragma once
// Internal to engine/tween: the state behind a Tween or Sequence handle. Game code uses the handles.
//
// A node's play head is `position`, seconds since it started with its delay included. Moving the
// head renders the values at the new place and fires whatever lies between the old and the new
// place, so a frame that jumps over the end of a loop or a sequence step still runs it. The system
// moves top-level nodes by each frame's delta; a sequence moves its children to absolute places on
// its own timeline.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class GameObject;
class Tintable;
class TweenSystem;

namespace detail {

// Which callbacks a move of the play head fires: all, only the node's own (OnStart, OnUpdate,
// OnComplete... but not those of a sequence's steps), or none.
enum class Callbacks { All, OwnOnly, None };

class TweenNode {
public:
    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // --- timing and shape ---
    double duration = 0;  // seconds of one loop
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool shaped = false;  // overshoot and period were given
    float overshoot = 0;
    float period = 0;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    bool autoKill = true;

    // --- what it acts on and what it lives with ---
    bool tracksTarget = false;  // the target's liveness is known (targetLife)
    Weak<Object> targetLife;
    const GameObject* targetObject = nullptr;  // for Kill(object); the owner of a tinted component
    const Tintable* targetTint = nullptr;      // for Kill(tintable)
    bool hasLink = false;
    Weak<GameObject> link;
    bool hasOwner = false;
    Weak<Component> owner;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state ---
    TweenSystem* system = nullptr;  // the owner of a top-level node
    double position = 0;
    bool nested = false;  // driven by a sequence
    bool killed = false;
    bool playing = true;
    bool begun = false;      // the head has been placed at least once since the (re)start
    bool startedUp = false;  // start values read
    bool complete = false;
    bool busy = false;  // the system is moving this node (its callbacks are running)
    bool fresh = true;  // the next frame counts only the time since the stamps
    double stampGame = 0, stampReal = 0;

    bool Endless() const { return loops < 0 && duration > 0; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // The eased fraction of a loop at fraction t of its time.
    float EaseAt(float t) const;

    // Moves the play head to target (clamped to the node's span), rendering and firing on the way.
    void GotoPosition(double target, Callbacks callbacks);
    // Back to the start without callbacks; values that were read return to their start.
    virtual void Rewind();
    // Marks this node (and a sequence's children) dead.
    virtual void MarkKilled();
    // The target it drives still exists (always true for nodes without one).
    bool TargetAlive() const;
    // Its link object was destroyed or its owner is no longer active and enabled.
    bool LinksBroken() const;

    virtual bool IsSequence() const { return false; }
    // Value tweens only; false when the node cannot take the setting.
    virtual bool SetRelative(bool /*relative*/) { return false; }
    virtual bool MakeFrom(bool /*relative*/) { return false; }

    // Calls the function in slot, which may replace itself or kill its node while it runs.
    static void Fire(std::function<void()>& slot);

protected:
    // Reads the start values (value tweens).
    virtual void Startup() {}
    // Shows loop `cycle` moving from `from` to `to` (seconds into the loop). includeFrom: the
    // starting point itself has not been shown yet (callbacks there fire).
    virtual void RenderCycle(std::int64_t cycle, double from, double to, bool includeFrom,
                             Callbacks callbacks) = 0;
    // A Restart loop begins again after the previous one ended.
    virtual void BeginLoop() {}

private:
    std::pair<std::int64_t, double> CycleAt(double t) const;
};

}  // namespace detail
}  // namespace engine
