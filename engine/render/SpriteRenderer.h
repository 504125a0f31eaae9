#pragma once
// Draws a sprite from the SpriteLibrary at its object's pose: tinted (Tintable: colour and
// alpha tweens drive it), optionally flipped, at its natural size or a given size, simple,
// nine-sliced or tiled. With a material that has "_Color", the tint is multiplied by it.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Tintable.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode {
    Simple,  // the sprite stretched over its size
    Sliced,  // nine-slice by the sprite's borders
    Tiled,   // repeated at its natural size
};

class SpriteRenderer : public Renderer2D, public Tintable {
public:
    explicit SpriteRenderer(std::string spriteName = {});

    const std::string& SpriteName() const { return _spriteName; }
    void SetSprite(std::string name) { _spriteName = std::move(name); }
    // The sprite drawn, or null when there is none (a missing name is logged once).
    const Sprite* GetSprite() const;

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    Color GetTint() const override { return _color; }
    void SetTint(const Color& color) override { _color = color; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // Size in local units (before the object's scale); {0, 0} (the default) uses the sprite's own.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    // The world box around what is drawn (rotation included); zero size when nothing is drawn.
    engine::Bounds Bounds() const;
    // The drawn rectangle in the object's local units (pivot at the origin).
    Rect LocalRect() const;

    // Makes the named sprite's texture now, as drawing it in this renderer's place (its size, draw
    // mode and the object's present pose, through the main camera) would make it: for a look that
    // is swapped in, or an object first shown, at a moment that must not stall. Only the object's
    // pose at this call counts; see Renderer::PrepareSprite. False when nothing was prepared.
    bool PrepareAs(const std::string& spriteName) const;
    // The same for its own sprite.
    bool Prepare() const { return PrepareAs(_spriteName); }

    void Draw(RenderContext& context) override;

private:
    // Size in local units when drawing the given sprite.
    Vec2 SizeFor(const Sprite* sprite) const;

    std::string _spriteName;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size;
};

}  // namespace engine
