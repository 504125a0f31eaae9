#pragma once
// Internal to engine/tween: a node that drives one value (float, Vec2, Vec3 or Color) through a
// getter and a setter from a start value to an end value.
#include <functional>
#include <utility>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

template <typename T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T endValue)
        : _get(std::move(get)), _set(std::move(set)), _argument(endValue) {}

    bool SetRelative(bool relative) override {
        _relative = relative;
        return true;
    }

    bool MakeFrom(bool relative) override {
        if (!TargetAlive()) return false;
        T current = _get();
        _end = current;
        _start = relative ? current + _argument : _argument;
        _valuesRead = true;
        _set(_start);
        return true;
    }

    void Rewind() override {
        TweenNode::Rewind();
        if (startedUp && TargetAlive()) _set(_start);
    }

protected:
    void Startup() override {
        if (_valuesRead) return;
        _start = _get();
        _end = _relative ? _start + _argument : _argument;
        _valuesRead = true;
    }

    void RenderCycle(std::int64_t cycle, double /*from*/, double to, bool /*includeFrom*/,
                     Callbacks /*callbacks*/) override {
        float t = duration > 0 ? static_cast<float>(to / duration) : 1.0f;
        if (loopType == LoopType::Yoyo && cycle % 2 != 0) t = 1 - t;
        float e = EaseAt(t);
        // Weighted so that e = 0 and e = 1 give the start and end values exactly.
        _set(_start * (1 - e) + _end * e);
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _argument;  // the end value, or the offset when relative, or the From value
    T _start{};
    T _end{};
    bool _relative = false;
    bool _valuesRead = false;
};

}  // namespace engine::detail
