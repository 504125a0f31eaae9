/*
 * Works out a camera's orthographic half-height from a basis screen and sets it whenever the UI is
 * adjusted.
 */
#include "frame/CameraSizeAdjuster.h"

#include "engine/render/Camera.h"

const std::map<CameraSizeAdjuster::AspectRateType, float> CameraSizeAdjuster::ASPECT_RATE_DICT{
    {AspectRateType::iPhone4, 0.6666667f},
    {AspectRateType::iPhone5, 0.5633803f},
};

float CameraSizeAdjuster::FittedSize() const {
    // With the defaults, a screen aspect of 0.75 gives 0.5633803 × 6 / 0.75, about 4.51.
    return ASPECT_RATE_DICT.at(_basisAspectRateType) * _basisCameraSize / _currentAspectRate;
}

void CameraSizeAdjuster::AdjustUI() {
    UIAdjuster::AdjustUI();
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetOrthographicSize(FittedSize());
}
