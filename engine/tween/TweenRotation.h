#pragma once
// A widget tween of its object's local rotation about the view axis, in degrees (no wrapping).
#include "engine/tween/UITweener.h"

namespace engine {

class TweenRotation final : public UITweener {
public:
    float from = 0;
    float to = 0;

    // The target's current value.
    float Value() const;
    void SetValue(float value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
