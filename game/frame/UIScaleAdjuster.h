#pragma once
// Grows a layout element the wider the screen is than the base layout: scale = extra width ×
// scaling value + 1 on every axis; a tablet takes its own scale instead.
#include "frame/UIAdjuster.h"

namespace engine {
class GameObject;
}

class UIScaleAdjuster : public UIAdjuster {
public:
    engine::GameObject* _rectTransform = nullptr;  // the element; this object when unset
    AspectRateType _baseAspectRateType = AspectRateType::iPhone5;
    float _scalingValue = 0;
    float _iPadScale = 1;

    void AdjustUI() override;
};
