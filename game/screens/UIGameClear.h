#pragma once
// The clear screen: the level caption, the target swatch and the gem reward.
#include <string>

#include "engine/core/Color.h"
#include "screens/UIScreen.h"

class UIGameClear : public UIScreen {
public:
    UIState State() const override { return UIState::GameClear; }
    void SetTargetColor(const engine::Color& color, const std::string& colorName);

private:
    engine::Color _targetColor;
    std::string _colorName;
};
