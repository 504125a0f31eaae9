#pragma once
// A one-shot nudge for tall phones (height at least twice the width): when its object wakes there,
// Margin is added to its world position.
#include "engine/core/Component.h"
#include "engine/core/Vec.h"

class AdjustmentIPX : public engine::Component {
public:
    engine::Vec3 Margin;

    static bool IsTallScreen();
    void Awake() override;
};
