#pragma once
// A curve drawn through keyframes, each with a value and the slopes arriving at and leaving it; the
// pieces between keys are cubic Hermite segments. Scenes use curves to shape widget tweens where no
// standard ease fits. Before the first key and after the last the curve holds their values.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key (value per unit of time); infinite: a step
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (time0, value0) to (time1, value1).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    // Flat at both ends: starts and finishes gently, like the smooth-step of the two values.
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

    // Adds a key, keeping the keys in time order (a key at the same time as another goes after it).
    void AddKey(Keyframe key);
    bool Empty() const { return _keys.empty(); }
    std::size_t Length() const { return _keys.size(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    // The curve's value at time; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
