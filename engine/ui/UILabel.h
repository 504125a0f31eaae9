#pragma once
// A widget that shows text in the game's type family: font size in UI units, colour, an optional
// outline (white text with a dark outline over the world), bold, alignment, and wrapping at a
// maximum width. Its size is the text's own size (the width of its longest line, or the maximum
// width when wrapping), unless SetSize gives it a fixed box; text is aligned horizontally by Alignment
// and centred vertically in it. Text is never drawn smaller than MIN_PIXELS physical pixels.
// Localisation code calls SetText.
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
public:
    static constexpr float MIN_PIXELS = 20;

    UILabel() = default;
    explicit UILabel(std::string text, float fontSize = 40) : _text(std::move(text)) { _style.size = fontSize; }

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _style.size; }
    void SetFontSize(float size) { _style.size = size; }
    bool Bold() const { return _style.bold; }
    void SetBold(bool bold) { _style.bold = bold; }
    FontFace Face() const { return _style.face; }
    void SetFace(FontFace face) { _style.face = face; }
    TextAlign Alignment() const { return _style.align; }
    void SetAlignment(TextAlign align) { _style.align = align; }
    // Wrap at this many UI units; 0 (the default): only explicit "\n" breaks.
    float MaxWidth() const { return _style.maxWidth; }
    void SetMaxWidth(float width) { _style.maxWidth = width; }
    void SetLineSpacing(float multiple) { _style.lineSpacing = multiple; }
    // Outline width in UI units; 0 removes it.
    void SetOutline(const Color& color, float width) {
        _style.outlineColor = color;
        _style.outlineWidth = width;
    }
    Color OutlineColor() const { return _style.outlineColor; }
    float OutlineWidth() const { return _style.outlineWidth; }

    // The text's own size in UI units.
    Vec2 TextSize() const;
    Vec2 Size() const override;

    // The style used for drawing (size in UI units, colour from the widget).
    TextStyle Style() const;

    // Renders the text now for the label drawn with `scaled` (its object or one above it) at local
    // scale `scale`, the rest as it is, and keeps it while the renderer lives, so that its first
    // draw there renders nothing (a font size's first use renders every glyph). Text is rendered
    // per density it is drawn at: a pop-in is prepared at each scale it shows. False when nothing
    // was prepared (no text, no renderer that draws, not under a root).
    bool PrepareAtScale(const GameObject& scaled, float scale) const;

    void DrawWidget(RenderContext& context, const Affine2& transform, const Color& color) override;

private:
    std::string _text;
    TextStyle _style;
    // The last measurement and what it was measured for (measuring runs the font's layout).
    mutable Vec2 _measured;
    mutable std::string _measuredText;
    mutable TextStyle _measuredStyle;
    mutable bool _measuredValid = false;
};

}  // namespace engine
