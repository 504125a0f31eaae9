/*
 * Compares the screen's aspect with a design size, giving subclasses the numbers to fit by. Awake
 * calls the virtual AdjustUI, so a subclass's fit runs from there.
 */
#include "frame/UIAdjuster.h"

#include <algorithm>

#include "engine/device/Device.h"

namespace {

float ScreenW() {
    return static_cast<float>(engine::Device::ScreenWidth());
}
float ScreenH() {
    return static_cast<float>(engine::Device::ScreenHeight());
}

}  // namespace

bool UIAdjuster::IsIpad() {
    return engine::Device::Model().find("iPad") != std::string::npos;
}

float UIAdjuster::GetScreenSizeRate(engine::Vec2 size, bool isStandardHeight) {
    if (isStandardHeight) return (size.y / size.x) / (ScreenH() / ScreenW());
    // The reciprocal of the other form: 640 × 960 on a 768 × 1024 screen gives 0.889 here and
    // 1.125 there.
    return (size.x / size.y) / (ScreenW() / ScreenH());
}

float UIAdjuster::GetScreenSizeRate() {
    return GetScreenSizeRate(SCREEN_SIZE_DEFULT, false);
}

float UIAdjuster::GetScreenSizeRateDistance(engine::Vec2 size) {
    // The differences have opposite signs, so the result is 0 only for equal shapes.
    return std::max(size.x / size.y - ScreenW() / ScreenH(), size.y / size.x - ScreenH() / ScreenW());
}

float UIAdjuster::ExtraWidth(AspectRateType baseType) {
    engine::Vec2 base = baseType == AspectRateType::iPhone5 ? SCREEN_SIZE_640_1136 : SCREEN_SIZE_640_960;
    // For 640 × 960 on 768 × 1024: 1 / 0.889 - 1 = 0.125.
    return std::max(1.0f / GetScreenSizeRate(base, false) - 1.0f, 0.0f);
}

void UIAdjuster::Awake() {
    AdjustUI();
}

void UIAdjuster::AdjustUI() {
    _currentAspectRate = ScreenW() / ScreenH();
}
