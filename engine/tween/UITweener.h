#pragma once
// The base of the widget tweens (TweenPosition, TweenScale, TweenRotation, TweenAlpha,
// TweenColor): a component that animates one property of its own object between `from` and `to`.
// Scenes set the fields; screens play the tween forward to show something and in reverse to hide it.
//
// The component plays while it is enabled: enabling it (or Play) starts it, and a Once tween
// disables itself when it reaches its end, then raises onFinished. Stopping one is disabling it.
// The tween factor (0 = from, 1 = to) moves by frame time / duration in the play direction, after
// `delay` seconds counted from the moment play starts; the eased factor is `method` then, when it
// has keys, `animationCurve`. Frames are deterministic: play started during a frame counts from the
// next frame's time. These tweens are components, so TweenSystem::KillAll leaves them alone.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class UITweener : public Component {
public:
    enum class Style {
        Once,      // plays to the end in its direction, then stops
        Loop,      // from the start again each time it reaches the end
        PingPong,  // turns round at each end
    };

    // --- set by the scene ---
    Ease method = Ease::Linear;
    AnimationCurve animationCurve;  // applied after method; no keys: straight
    Style style = Style::Once;
    bool ignoreTimeScale = true;  // real time, so screens animate while the game is paused
    float delay = 0;              // seconds
    float duration = 1;           // seconds from one end to the other; 0 jumps to the end
    int tweenGroup = 0;           // lets a screen pick its tweens among several on one object
    Event<> onFinished;           // a Once tween reached its end (it is already disabled)

    // Replaces every finish handler by fn (for callers that set their finish action on each play).
    void SetOnFinished(std::function<void()> fn);

    // Factor change per second of its clock, signed by the direction (1000 when duration is 0).
    float AmountPerDelta() const;
    float TweenFactor() const { return static_cast<float>(_factor); }
    // Moves the factor (clamped to 0..1) without showing it.
    void SetTweenFactor(float factor);
    bool IsForward() const { return _direction > 0; }

    // Shows the target at factor (0..1, eased) without changing the tween's factor or play state.
    void Sample(float factor, bool isFinished);
    // The eased factor shown at `factor` (clamped to 0..1): `method`, then `animationCurve`. May
    // leave 0..1 for overshooting curves.
    float EasedFactor(float factor) const;
    // Plays in the given direction from the current factor; a stopped tween starts its delay again.
    // Shows the current factor at once (unless a delay is pending). A duration of 0 finishes here.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the beginning of the current direction (factor 0 forward, 1 reverse), shown at once;
    // a playing tween starts its delay again. Does not start a stopped tween.
    void ResetToBeginning();
    // Plays towards the other end: reverse when past the start, else forward.
    void Toggle();
    // Make from / to the target's current value.
    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Shows the eased factor (may leave 0..1 for overshooting curves).
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    double Clock() const;
    void Begin();
    void Advance(double delta);
    void Finish();

    double _factor = 0;
    int _direction = 1;
    bool _started = false;  // play has started since it was last stopped
    bool _fresh = false;    // the next frame counts only the time since _stamp
    double _stamp = 0;      // the clock when play started
    double _delayLeft = 0;
};

}  // namespace engine
