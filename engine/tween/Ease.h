#pragma once
// The standard easing curves: each maps the fraction of a tween's time played (0..1) to the fraction
// of the way from its start value to its end value. Every curve gives exactly 0 at 0 and exactly 1
// at 1; Back and Elastic overshoot in between.
namespace engine {

// One family per line, read as a table.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far Back curves overshoot by default (about 10%).
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// The eased fraction at t (clamped to 0..1), with the usual shapes: Back overshoots by
// DEFAULT_OVERSHOOT, Elastic swings with amplitude 1 and a period of 0.3 of the duration (0.45 for
// InOutElastic).
float EaseValue(Ease ease, float t);
// The same with its shape given: overshootOrAmplitude is the overshoot of Back curves and the
// amplitude of Elastic ones (below 1 counts as 1); period is the Elastic period as a fraction of the
// duration (0 or less: the usual one). Other curves ignore both.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period = 0);

}  // namespace engine
