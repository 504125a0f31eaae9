#pragma once
// A widget tween of the opacity (the tint's alpha) of the Tintable component on its own object
// (a sprite, a label...). Without one it shows nothing.
#include "engine/tween/TintTarget.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenAlpha final : public UITweener {
public:
    float from = 1;
    float to = 1;

    // The target's current value.
    float Value() const;
    void SetValue(float value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    mutable TintTarget _target;  // found on first use
};

}  // namespace engine
