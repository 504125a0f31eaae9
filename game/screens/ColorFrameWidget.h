#pragma once
// The target colour frame of the ready screen: a swatch of the level's target and its name.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Tintable;
class UILabel;
}  // namespace engine

class ColorFrameWidget : public engine::Component {
public:
    engine::Tintable* Swatch = nullptr;
    engine::UILabel* NameLabel = nullptr;
    engine::UILabel* CodeLabel = nullptr;

    void SetColor(const engine::Color& color, const std::string& colorName);
    const engine::Color& Color() const { return _color; }
    const std::string& ColorName() const { return _colorName; }

private:
    engine::Color _color;
    std::string _colorName;
};
