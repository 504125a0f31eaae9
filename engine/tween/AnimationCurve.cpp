/*
 * Evaluates a curve through keyframes kept sorted by time, using cubic Hermite interpolation
 * between neighbours. AddKey maintains the order that the binary search in Evaluate depends on.
 * Outside the keys the end values hold, and a curve without keys gives 0.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    float slope = time1 == time0 ? 0 : (value1 - value0) / (time1 - time0);
    return AnimationCurve{{time0, value0, 0, slope}, {time1, value1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve{{time0, value0, 0, 0}, {time1, value1, 0, 0}};
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with an equal time goes after the existing ones, so between the end keys the later one
    // wins at that instant.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The early returns above ensure there is a key on both sides.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    // An infinite slope on either side makes the segment a step that holds the earlier value.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    // Tangents are slopes per unit of time, hence the factor span below. EaseInOut(0, 0, 1, 10) at
    // 0.25 has h01 = 0.15625 and gives 1.5625.
    float s = (time - k0.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
