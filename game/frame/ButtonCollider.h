#pragma once
// An invisible hit area for a button: it draws nothing but still receives touches, so a control can
// catch taps over a larger (or differently shaped) area than what it draws.
#include "engine/ui/UICollider.h"

class ButtonCollider : public engine::UICollider {
public:
    using engine::UICollider::UICollider;
};
