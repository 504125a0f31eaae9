#pragma once
// The settings cog: folds a column of option buttons (sound, vibration, consent, ...) out and back
// while its icon turns. Taps during a fold are dropped until the icon's turn has finished. No button
// sound.
#include <vector>

#include "frame/ButtonAssistant.h"

namespace engine {
class TweenPosition;
class TweenRotation;
}  // namespace engine

class SettingButton : public ButtonAssistant {
public:
    static constexpr const char* HAVE_GDPR_KEY = "HAVE_GDPR";

    // One per option button, in column order; forward = folded out. The third is the consent option.
    std::vector<engine::TweenPosition*> Animations;

    bool IsFoldedOut() const { return _enable; }
    bool IsMoving() const { return _moving; }

    void OnEnable() override;
    void OnClick() override;

private:
    engine::TweenRotation* _rot = nullptr;
    bool _enable = false;
    bool _moving = false;
};
