/*
 * Turns the fraction of time played into an eased fraction, with one closed formula per curve. The
 * short overload only fills in the shape parameters and calls the long one, where the switch sits.
 * The ends are answered before the switch, so the formulas may be slightly off there. Mirrored
 * curves reuse one helper: Out is 1 - f(1 - t), and InOut joins two half-size copies at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2;
constexpr float TWO_PI = PI * 2;

// Four parabolas of equal steepness, each centred on its own bounce and raised so that it meets
// the next at 1. Since n is d squared, the first ends at n / (d * d) = 1, and the second at 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic wave: amplitude a decaying as 2^(10 (u - 1)) for u in 0..1, phase-shifted so it starts at rest.
float ElasticIn(float u, float a, float p) {
    // The shift makes the wave reach exactly 1 at u = 1, where it is a * sin(asin(1 / a)). At a =
    // 1 the two branches agree, because asin(1) is a quarter turn; below 1 asin would have no
    // result.
    float s = a <= 1 ? p / 4 : p / TWO_PI * std::asin(1 / a);
    float v = u - 1;
    return -(a * std::pow(2.0f, 10 * v) * std::sin((v - s) * TWO_PI / p));
}

// Both halves give 0.5 in the middle: for n = 3 the first is 4 * 0.125 and the second 1 - 1 / 2.
float InOutPower(float t, int n) {
    if (t < 0.5f) return std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
    return 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // A period of 0 lets each Elastic case pick its own usual period.
    return EaseValue(ease, t, elastic ? 1.0f : DEFAULT_OVERSHOOT, 0);
}

float EaseValue(Ease ease, float t, float s, float period) {
    // Exact ends matter for curves that only come close: InExpo would start at 2^-10, about 0.001,
    // and OutExpo would stop as far short of 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a = s < 1 ? 1 : s;  // elastic amplitude
    // One curve per line.
    // clang-format off
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Negative while t is below s / (s + 1): with s = 1.70158 and t = 0.5 it gives about
        // -0.088.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged first to keep its
            // final size near that of InBack.
            float k = s * 1.525f;
            if (t < 0.5f) return (4 * t * t * ((k + 1) * 2 * t - k)) / 2;
            float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InElastic: return ElasticIn(t, a, period > 0 ? period : 0.3f);
        case Ease::OutElastic: return 1 - ElasticIn(1 - t, a, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            if (t < 0.5f) return ElasticIn(2 * t, a, p) / 2;
            return 1 - ElasticIn(2 - 2 * t, a, p) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // clang-format on
    return t;
}

}  // namespace engine
