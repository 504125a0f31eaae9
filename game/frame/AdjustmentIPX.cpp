/*
 * Moves the object once, on waking, if the screen is tall enough.
 */
#include "frame/AdjustmentIPX.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"

bool AdjustmentIPX::IsTallScreen() {
    int w = engine::Device::ScreenWidth(), h = engine::Device::ScreenHeight();
    // Testing the width first avoids dividing by zero; 2000 by 1000 passes, 1920 by 1080 does not.
    return w > 0 && static_cast<float>(h) / static_cast<float>(w) >= 2.0f;
}

void AdjustmentIPX::Awake() {
    if (IsTallScreen()) GetGameObject().SetPosition(GetGameObject().Position() + Margin);
}
