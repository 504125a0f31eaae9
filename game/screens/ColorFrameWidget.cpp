#include "screens/ColorFrameWidget.h"

#include "engine/core/Tintable.h"
#include "engine/ui/UILabel.h"

void ColorFrameWidget::SetColor(const engine::Color& color, const std::string& colorName) {
    _color = color;
    _colorName = colorName;
    if (Swatch) Swatch->SetTint(color);
    if (NameLabel) NameLabel->SetText(colorName);
    if (CodeLabel) CodeLabel->SetText(color.ToHex());
}
