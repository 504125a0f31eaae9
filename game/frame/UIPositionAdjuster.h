#pragma once
// Moves a layout element further along a direction the wider the screen is than the base layout:
// position = basis + extra width × move distance; a tablet takes its own basis instead.
#include "frame/UIAdjuster.h"

namespace engine {
class GameObject;
}

class UIPositionAdjuster : public UIAdjuster {
public:
    engine::GameObject* _rectTransform = nullptr;  // the element; this object when unset
    AspectRateType _baseAspectRateType = AspectRateType::iPhone5;
    engine::Vec2 _baisisPos{0, 0};
    engine::Vec2 _moveDistance{0, 0};
    engine::Vec2 _iPadBaisisPos{0, 0};

    void AdjustUI() override;
};
