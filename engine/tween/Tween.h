#pragma once
// Handles to the tweens of a TweenSystem. A handle is a weak reference: it may be copied, stored
// and used after its tween has finished or been killed, when every query reads as inactive and
// every call does nothing. Settings are chained:
//
//     engine::Tweens().LocalMove(card, {0, 120}, 0.3f)
//         .SetEase(engine::Ease::OutBack)
//         .OnComplete([this] { Ready(); });
//
// Timing settings (delay, loops, relative, From) belong before the tween's first frame; a tween
// that has started, or has been placed in a sequence, keeps its timing and logs a warning instead.
// A tween inside a sequence is driven by the sequence: its own controls (Pause, Kill...) are refused.
// Main thread only, like the rest of the engine.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;
class Component;
class GameObject;
class Sequence;
class TweenSystem;

namespace detail {
class TweenNode;
}

// How a tween with several loops plays them: each from the start again, or forward then backward.
enum class LoopType { Restart, Yoyo };

// The settings, queries and controls common to tweens and sequences; Self is the handle type that
// the chained setters return.
template <typename Self>
class TweenControls {
public:
    // --- queries ---
    // Not yet killed (a finished tween is killed unless SetAutoKill(false)).
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinite for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended, loops included.
    float Elapsed() const;

    // --- settings (chainable) ---
    // The curve of each loop; tweens default to OutQuad, sequences play their timeline linearly.
    Self& SetEase(Ease ease);
    // overshootOrAmplitude: Back overshoot (usually 1.70158) or Elastic amplitude (usually 1); period:
    // the Elastic period as a fraction of the loop (usually 0.3). See EaseValue.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // Shapes each loop by a curve whose key times span the loop (first key = start, last = end).
    Self& SetEase(const AnimationCurve& curve);
    // Seconds to wait before the first loop (counted once, not per loop).
    Self& SetDelay(float seconds);
    // loops: how many times to play (-1: forever; 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the value the target has when the tween starts.
    Self& SetRelative(bool relative = true);
    // Plays from the given value to the target's current value instead: the target jumps to the
    // given value now (or to current + value when relative) and the end is read now.
    Self& From(bool relative = false);
    // true: follows real time, so it keeps running while the time scale is 0 (fades, pause menus);
    // false (default): follows game time.
    Self& SetUpdate(bool unscaled);
    // false: a finished tween stays (complete, paused at its end) so it can be restarted; kill it
    // yourself when done with it.
    Self& SetAutoKill(bool autoKill);
    // Dies silently (no callbacks) once object is destroyed; TweenSystem::Kill(object) finds it.
    Self& SetLink(const GameObject& object);
    // Dies silently once owner is disabled, deactivated or destroyed (checked every frame), so
    // a component's timed steps stop with it.
    Self& SetOwner(const Component& owner);

    // --- callbacks (chainable; each replaces an earlier one of its kind) ---
    // When the delay has ended and the start values are read.
    Self& OnStart(std::function<void()> fn);
    // After every frame in which it moved.
    Self& OnUpdate(std::function<void()> fn);
    // At the end of each loop, the last included.
    Self& OnStepComplete(std::function<void()> fn);
    // When it reaches its end (never for endless loops).
    Self& OnComplete(std::function<void()> fn);
    // When it is killed, by Kill, KillAll or by finishing; not when it stops with a destroyed
    // target, link or owner.
    Self& OnKill(std::function<void()> fn);

    // --- controls ---
    void Pause();
    // Resumes a paused tween; time spent paused is not made up.
    void Play();
    // Back to the start (delay included) and playing; values return to their start at once.
    void Restart();
    // Jumps to the end and fires OnComplete (then it is killed unless auto-kill is off).
    // withCallbacks: also fire the callbacks of a sequence's steps on the way. No effect on
    // endless loops.
    void Complete(bool withCallbacks = false);
    // Stops it where it is and fires OnKill; complete: jumps to the end first.
    void Kill(bool complete = false);

protected:
    friend class Sequence;
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenNode> node) : _node(std::move(node)) {}
    std::weak_ptr<detail::TweenNode> _node;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    // The node, if it is alive and may still change its timing; otherwise warns about what.
    std::shared_ptr<detail::TweenNode> Editable(const char* what, bool beforeStart) const;
};

class Tween final : public TweenControls<Tween> {
public:
    // A handle to nothing.
    Tween() = default;

private:
    friend class TweenSystem;
    friend class Sequence;
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : TweenControls(std::move(node)) {}
};

extern template class TweenControls<Tween>;

}  // namespace engine
