#pragma once
// A widget that draws a sprite from the SpriteLibrary over its rectangle: stretched (Simple),
// nine-sliced by the sprite's borders (Sliced; one sprite pixel per UI unit at the corners), or
// filled from the left by FillAmount (Filled; progress bars and jars).
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class Sprite;

enum class UISpriteType { Simple, Sliced, Filled };

class UISprite : public UIWidget {
public:
    UISprite() = default;
    explicit UISprite(std::string spriteName) : _spriteName(std::move(spriteName)) {}

    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }
    // Null when unnamed or missing (a missing name is logged once).
    const Sprite* GetSprite() const;

    UISpriteType Type() const { return _type; }
    void SetType(UISpriteType type) { _type = type; }
    float FillAmount() const { return _fill; }
    // 0..1 (clamped).
    void SetFillAmount(float amount);
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    // Size ← the sprite's own size (one UI unit per sprite pixel).
    void MakePixelPerfect();

    // Makes the sprite's texture now for the widget drawn with `scaled` (its object or one above
    // it) at local scale `scale`, the rest as it is: a widget that pops in from a larger scale, or
    // overshoots, is prepared at the largest scale it shows, so its first frames paint nothing.
    // See Renderer::PrepareSprite, which this asks; false when nothing was prepared.
    bool PrepareAtScale(const GameObject& scaled, float scale) const;
    // The same with every object from the widget up to its root at unit scale: a screen whose
    // parts come in by scale tweens from nothing, prepared for when they have come to rest.
    bool PrepareUnscaled() const;
    // The same for another sprite this widget will show (a look it cycles through).
    bool PrepareUnscaledAs(const std::string& spriteName) const;
    // PrepareUnscaledAs a band of the paint at a time (Renderer::PrepareSpriteBand): true once
    // prepared, or when nothing can be.
    bool PrepareUnscaledBand(const std::string& spriteName) const;

    void DrawWidget(RenderContext& context, const Affine2& transform, const Color& color) override;

private:
    // pixelsPerUnit: screen pixels per local unit of the widget, along each axis.
    bool PrepareAt(Vec2 pixelsPerUnit, const std::string& spriteName, bool oneBand = false) const;

    std::string _spriteName;
    UISpriteType _type = UISpriteType::Simple;
    float _fill = 1;
    bool _flipX = false;
};

}  // namespace engine
