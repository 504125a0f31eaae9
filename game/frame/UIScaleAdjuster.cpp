/*
 * Sets an absolute scale: extra width 0.125 with scaling value 2 gives 1.25.
 */
#include "frame/UIScaleAdjuster.h"

#include "engine/core/GameObject.h"

void UIScaleAdjuster::AdjustUI() {
    UIAdjuster::AdjustUI();
    engine::GameObject& element = _rectTransform ? *_rectTransform : GetGameObject();
    float s = IsIpad() ? _iPadScale : ExtraWidth(_baseAspectRateType) * _scalingValue + 1;
    element.SetLocalScale({s, s, s});
}
