#pragma once
// A widget tween of its object's position: local, or world when worldSpace is set.
#include "engine/core/Vec.h"
#include "engine/tween/UITweener.h"

namespace engine {

class TweenPosition final : public UITweener {
public:
    Vec3 from;
    Vec3 to;
    bool worldSpace = false;

    // The target's current value.
    Vec3 Value() const;
    void SetValue(Vec3 value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
