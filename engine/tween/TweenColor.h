#pragma once
// A widget tween of the whole tint, alpha included, of the Tintable component on its own object.
// Without one it shows nothing.
#include "engine/core/Color.h"
#include "engine/tween/TintTarget.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenColor final : public UITweener {
public:
    Color from = Color::White();
    Color to = Color::White();

    // The target's current value.
    Color Value() const;
    void SetValue(Color value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    mutable TintTarget _target;  // found on first use
};

}  // namespace engine
