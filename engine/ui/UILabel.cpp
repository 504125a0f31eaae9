/*
 * Measures, prepares and draws a label's text. Drawing and preparing go through Style, which adds
 * the widget's colour and the minimum pixel size. Measuring uses the stored style as it is and
 * keeps the result until the text or a compared style field changes.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/World.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRoot.h"

namespace engine {

TextStyle UILabel::Style() const {
    TextStyle style = _style;
    style.color = GetColor();
    style.minPixels = MIN_PIXELS;
    return style;
}

Vec2 UILabel::TextSize() const {
    const TextStyle& m = _measuredStyle;
    // Colours and alignment are not compared, so changing them keeps the cached size.
    bool same = _measuredValid && _measuredText == _text && m.size == _style.size && m.bold == _style.bold &&
                m.face == _style.face && m.maxWidth == _style.maxWidth && m.outlineWidth == _style.outlineWidth &&
                m.lineSpacing == _style.lineSpacing;
    if (!same) {
        // Measured at the reference density, where one UI unit is one pixel.
        _measured = Font::MeasureBlock(_text, _style);
        _measuredText = _text;
        _measuredStyle = _style;
        _measuredValid = true;
    }
    return _measured;
}

Vec2 UILabel::Size() const {
    if (SizeWasSet()) return UIWidget::Size();
    Vec2 size = TextSize();
    if (_style.maxWidth > 0) size.x = _style.maxWidth;
    return size;
}

bool UILabel::PrepareAtScale(const GameObject& scaled, float scale) const {
    auto* renderer = GetWorld().GetSubsystem<Renderer>();
    UIRoot* root = Root();
    if (_text.empty() || !renderer || !renderer->Backend() || !renderer->Drawing() || !root) return false;
    RenderContext ui(*renderer->Backend(), root->UIToPixels(), UIRoot::ScreenSize());
    ui.PrepareText(_text, TransformWith(GetGameObject(), scaled, scale), Style());
    return true;
}

void UILabel::DrawWidget(RenderContext& context, const Affine2& transform, const Color& color) {
    if (_text.empty()) return;
    TextStyle style = Style();
    // The colour passed in replaces the widget's own, which Style filled in.
    style.color = color;
    context.DrawText(_text, transform, LocalRect(), style);
}

}  // namespace engine
