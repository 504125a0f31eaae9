#pragma once
// Keeps the visible width of its camera constant whatever the screen's shape: the orthographic
// half-height becomes basis aspect × basis size / screen aspect, so with the defaults the camera
// always shows 2 × 0.5633803 × 6 world units across.
#include <map>

#include "frame/UIAdjuster.h"

class CameraSizeAdjuster : public UIAdjuster {
public:
    enum class AspectRateType { iPhone4 = 0, iPhone5 = 1 };
    // Width / height of each basis screen (640 / 960 and 640 / 1136).
    static const std::map<AspectRateType, float> ASPECT_RATE_DICT;

    float _basisCameraSize = 6;
    AspectRateType _basisAspectRateType = AspectRateType::iPhone5;

    // The half-height the camera gets on the current screen.
    float FittedSize() const;
    void AdjustUI() override;
};
