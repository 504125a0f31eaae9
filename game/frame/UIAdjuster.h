#pragma once
// The base of the screen fitters: layouts were designed for a 640 × 960 (or 640 × 1136) portrait
// screen, and each fitter adapts one element (or the camera) to the real screen's shape once, when
// its object wakes. Screen size comes from engine::Device (pixels); a tablet is a device whose
// model text contains "iPad".
#include "engine/core/Component.h"
#include "engine/core/Vec.h"

class UIAdjuster : public engine::Component {
public:
    static constexpr int SCREEN_SIZE_DEFULT_WIDTH = 640;
    static constexpr int SCREEN_SIZE_DEFULT_HEIGHT = 960;
    static constexpr engine::Vec2 SCREEN_SIZE_DEFULT{640, 960};
    static constexpr engine::Vec2 SCREEN_SIZE_640_960{640, 960};
    static constexpr engine::Vec2 SCREEN_SIZE_640_1136{640, 1136};

    enum class AspectRateType { iPhone4 = 0, iPhone5 = 1 };

    // Screen width / height at the last adjustment.
    float CurrentAspectRate() const { return _currentAspectRate; }

    static bool IsIpad();
    // With isStandardHeight: (size.y / size.x) / (H / W); otherwise (size.x / size.y) / (W / H).
    static float GetScreenSizeRate(engine::Vec2 size, bool isStandardHeight);
    // The second form for 640 × 960.
    static float GetScreenSizeRate();
    // The larger of size.x / size.y − W / H and size.y / size.x − H / W.
    static float GetScreenSizeRateDistance(engine::Vec2 size);
    // How much wider than the base size the screen is, relative to the base's aspect; 0 for
    // narrower screens. The base is 640 × 1136 for iPhone5, else 640 × 960.
    static float ExtraWidth(AspectRateType baseType);

    void Awake() override;
    // Reads the screen's aspect; subclasses apply their fit after calling it.
    virtual void AdjustUI();

protected:
    float _currentAspectRate = 0;
};
