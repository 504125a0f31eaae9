#pragma once
// The full-screen black overlay of faded scene changes. It counts in real (unscaled) time, so a
// fade completes while the game is paused, and draws above everything while it fades.
#include "engine/core/Component.h"

class FadeTransition : public engine::Component {
public:
    enum class Status { WaitFadeOut = 0, FadeOut = 1, WaitFadeIn = 2, FadeIn = 3 };
    static constexpr float FADE_TIME = 0.2f;
    static constexpr int DRAW_ORDER = 50000;  // above the game and its screens

    void FadeOut();
    void FadeIn() { _status = Status::FadeIn; }
    void FadeInEnd();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    Status GetStatus() const { return _status; }
    float FadeAlpha() const { return _fadeAlpha; }
    bool IsFading() const { return _isFading; }

private:
    Status _status = Status::WaitFadeOut;
    float _fadeAlpha = 0;
    bool _isFading = false;
    int _overlayId = -1;
};
