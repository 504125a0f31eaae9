#include "engine/tween/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/time/TimeState.h"

namespace engine {
namespace {

// Float frame times do not add up exactly; an end this close counts as reached.
constexpr double END_TOLERANCE = 1e-6;

}  // namespace

float UITweener::AmountPerDelta() const {
    if (duration <= 0) return 1000.0f * static_cast<float>(_direction);
    return static_cast<float>(_direction) / duration;
}

void UITweener::SetOnFinished(std::function<void()> fn) {
    onFinished.Clear();
    onFinished.Add(std::move(fn));
}

void UITweener::SetTweenFactor(float factor) {
    _factor = std::clamp(factor, 0.0f, 1.0f);
}

void UITweener::Sample(float factor, bool isFinished) {
    OnUpdate(EasedFactor(factor), isFinished);
}

float UITweener::EasedFactor(float factor) const {
    float t = EaseValue(method, std::clamp(factor, 0.0f, 1.0f));
    return animationCurve.Empty() ? t : animationCurve.Evaluate(t);
}

double UITweener::Clock() const {
    return ignoreTimeScale ? Time().unscaledTime : Time().time;
}

void UITweener::Begin() {
    _started = true;
    _fresh = true;
    _stamp = Clock();
    _delayLeft = delay;
}

void UITweener::Play(bool forward) {
    _direction = forward ? 1 : -1;
    SetEnabled(true);  // starts it through OnEnable when it was stopped and its object is active
    if (!_started) Begin();
    Advance(0);
}

void UITweener::ResetToBeginning() {
    _factor = _direction < 0 ? 1 : 0;
    Sample(static_cast<float>(_factor), false);
    if (IsActiveAndEnabled()) {
        Begin();
    } else {
        _started = false;
    }
}

void UITweener::Toggle() {
    _direction = _factor > 0 ? -_direction : 1;
    SetEnabled(true);
}

void UITweener::OnEnable() {
    if (!_started) Begin();
}

void UITweener::OnDisable() {
    _started = false;
}

void UITweener::Update() {
    if (!_started) Begin();
    double delta = ignoreTimeScale ? Time().unscaledDeltaTime : Time().deltaTime;
    if (_fresh) {
        delta = std::clamp(Clock() - _stamp, 0.0, delta);
        _fresh = false;
    }
    Advance(delta);
}

void UITweener::Advance(double delta) {
    if (_delayLeft > 0) {
        _delayLeft -= delta;
        if (_delayLeft > 0) return;
        delta = -_delayLeft;  // what is left of this frame after the delay
        _delayLeft = 0;
    }

    if (duration <= 0) {
        _factor = _direction > 0 ? 1 : 0;
        if (style == Style::Once) {
            Finish();
        } else {
            Sample(static_cast<float>(_factor), false);
        }
        return;
    }

    _factor += _direction * delta / duration;
    switch (style) {
        case Style::Loop:
            if (_factor > 1 || _factor < 0) _factor -= std::floor(_factor);
            break;
        case Style::PingPong:
            if (_factor > 1) {
                _factor = 1 - (_factor - std::floor(_factor));
                _direction = -_direction;
            } else if (_factor < 0) {
                _factor = -_factor;
                _factor -= std::floor(_factor);
                _direction = -_direction;
            }
            break;
        case Style::Once:
            // Only time that passes finishes it, so Play at the end shows the end before it stops.
            if (delta > 0 && (_direction > 0 ? _factor >= 1 - END_TOLERANCE : _factor <= END_TOLERANCE)) {
                Finish();
                return;
            }
            _factor = std::clamp(_factor, 0.0, 1.0);
            break;
    }
    Sample(static_cast<float>(_factor), false);
}

void UITweener::Finish() {
    _factor = _direction > 0 ? 1 : 0;
    Sample(static_cast<float>(_factor), true);
    // Disabled before the event, so a handler may play it again.
    SetEnabled(false);
    onFinished.Raise();
}

}  // namespace engine
