#pragma once
// The target colour frame: a swatch tinted with the level's target colour, its code ("#RRGGBB")
// and its name. Set when a level starts; it stays visible during play and on the clear screen.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Tintable;
class UILabel;
}  // namespace engine

class ColorFrameWidget : public engine::Component {
public:
    engine::Tintable* colorFrame = nullptr;
    engine::UILabel* colorCodeLabel = nullptr;
    engine::UILabel* colorNameLabel = nullptr;
    engine::Color color = engine::Color::White();

    // "#" and the red, green and blue as two upper-case hexadecimal digits each (alpha not shown).
    static std::string ColorCode(const engine::Color& color);
    void SetColor(const engine::Color& newColor, const std::string& name);
};
