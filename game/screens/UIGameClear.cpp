#include "screens/UIGameClear.h"

void UIGameClear::SetTargetColor(const engine::Color& color, const std::string& colorName) {
    _targetColor = color;
    _colorName = colorName;
}
