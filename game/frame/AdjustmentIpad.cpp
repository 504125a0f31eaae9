/*
 * Shifts the object once, on waking, if UIAdjuster reports an iPad.
 */
#include "frame/AdjustmentIpad.h"

#include "engine/core/GameObject.h"
#include "frame/UIAdjuster.h"

void AdjustmentIpad::Awake() {
    if (UIAdjuster::IsIpad()) GetGameObject().SetPosition(GetGameObject().Position() + Margin);
}
