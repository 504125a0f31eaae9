/*
 * Places the element from its basis, not its current position, so repeated calls don't add up; z
 * is kept.
 */
#include "frame/UIPositionAdjuster.h"

#include "engine/core/GameObject.h"

void UIPositionAdjuster::AdjustUI() {
    UIAdjuster::AdjustUI();
    engine::GameObject& element = _rectTransform ? *_rectTransform : GetGameObject();
    engine::Vec2 position =
        IsIpad() ? _iPadBaisisPos : _baisisPos + _moveDistance * ExtraWidth(_baseAspectRateType);
    element.SetLocalPosition({position.x, position.y, element.LocalPosition().z});
}
