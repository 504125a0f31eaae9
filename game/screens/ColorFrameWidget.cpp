/*
 * Stores the colour and passes it to whichever of the three display parts are assigned; white, for
 * example, gives the code #FFFFFF.
 */
#include "screens/ColorFrameWidget.h"

#include "engine/core/Tintable.h"
#include "engine/ui/UILabel.h"

std::string ColorFrameWidget::ColorCode(const engine::Color& color) {
    return color.ToHex();
}

void ColorFrameWidget::SetColor(const engine::Color& newColor, const std::string& name) {
    color = newColor;
    if (colorFrame) colorFrame->SetTint(newColor);
    if (colorCodeLabel) colorCodeLabel->SetText(ColorCode(newColor));
    if (colorNameLabel) colorNameLabel->SetText(name);
}
