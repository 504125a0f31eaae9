#pragma once
// A widget tween of its object's local scale.
#include "engine/core/Vec.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenScale final : public UITweener {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    // The target's current value.
    Vec3 Value() const;
    void SetValue(Vec3 value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
