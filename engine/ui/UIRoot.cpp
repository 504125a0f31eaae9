/*
 * Converts between screen pixels and UI units through one scale, worked out from the device's
 * screen size on each call.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"

namespace engine {

float UIRoot::PixelsPerUnitFor(Vec2 screen) {
    // The smaller ratio wins so both sides fit: 1080 × 2400 gives min(1, 1.25) = 1. The floor
    // avoids dividing by zero.
    return std::max(std::min(screen.x / REFERENCE_WIDTH, screen.y / REFERENCE_HEIGHT), 1e-4f);
}

Vec2 UIRoot::ScreenSize() {
    return {static_cast<float>(std::max(Device::ScreenWidth(), 1)), static_cast<float>(std::max(Device::ScreenHeight(), 1))};
}

Vec2 UIRoot::Size() const { return ScreenSize() / PixelsPerUnit(); }

Vec2 UIRoot::ScreenToUI(Vec2 screen) const { return (screen - ScreenSize() * 0.5f) / PixelsPerUnit(); }

Vec2 UIRoot::UIToScreen(Vec2 ui) const { return ui * PixelsPerUnit() + ScreenSize() * 0.5f; }

Affine2 UIRoot::UIToPixels() const {
    float s = PixelsPerUnit();
    return Affine2::Translate(ScreenSize() * 0.5f) * Affine2::Scale({s, -s});
}

UIRoot* UIRoot::Of(const GameObject& object) { return object.GetComponentInParent<UIRoot>(); }

}  // namespace engine
