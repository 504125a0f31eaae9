/*
 * Shrinks the end size of the chest's scale tweens on tall screens, each time the object is
 * enabled.
 */
#include "rewards/Chest.h"

#include "engine/device/Device.h"
#include "engine/tween/TweenScale.h"

void Chest::Awake() {
    if (scale.empty()) scale = GetGameObject().GetComponents<engine::TweenScale>();
}

void Chest::OnEnable() {
    int width = engine::Device::ScreenWidth();
    // Guards the division; 1080 by 2160 gives exactly 2.0 and counts as tall.
    if (width <= 0) return;
    if (static_cast<float>(engine::Device::ScreenHeight()) / static_cast<float>(width) < TALL_SCREEN_RATIO)
        return;
    for (engine::TweenScale* tween : scale)
        if (tween) tween->to = {TALL_SCREEN_SCALE, TALL_SCREEN_SCALE, TALL_SCREEN_SCALE};
}
