#pragma once
// A one-shot nudge for tablets: when its object wakes on one, Margin is added to its world position.
#include "engine/core/Component.h"
#include "engine/core/Vec.h"

class AdjustmentIpad : public engine::Component {
public:
    engine::Vec3 Margin;

    void Awake() override;
};
