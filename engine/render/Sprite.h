#pragma once
// A named image to draw: a rectangle of a texture with its pivot, its density (pixels per world
// unit) and, for nine-slice drawing, the widths of its fixed borders. Sprites are owned by the
// SpriteLibrary and live until it is cleared; their texture is made on first draw.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderDevice;
class Texture;

// Border widths in the sprite's pixels, for nine-slice drawing (corners keep their size).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// How a sprite is set up; every field has a sensible default.
struct SpriteOptions {
    SpriteOptions() = default;
    SpriteOptions(Vec2 pivotAt, float pixels = 100, SpriteBorder borders = {})
        : pivot(pivotAt), pixelsPerUnit(pixels), border(borders) {}

    Vec2 pivot{0.5f, 0.5f};      // 0..1 across the sprite from its bottom-left corner
    float pixelsPerUnit = 100;   // sprite pixels per world unit
    SpriteBorder border;
    // One colour throughout (a backdrop, a bar): drawn as a fill of that colour, and its texture,
    // where one is asked for, painted once at its own size. Painted at the draw's density, a few
    // pixels stretched over the screen would make the largest texture a device takes.
    bool flat = false;
    // The share of the drawn density a painted sprite is painted at. Soft art (a glow, rays behind
    // a prize) drawn from a texture of half its drawn size looks the same and holds a quarter of
    // the pixels.
    float detail = 1;

    static SpriteOptions Flat() {
        SpriteOptions options;
        options.flat = true;
        return options;
    }
};

// A sprite laid over a layered sprite, drawn into `at`: the layered sprite's own pixels, from its
// top-left corner, as a painter draws.
struct SpriteOverlay {
    std::string sprite;
    Rect at;
};

class Sprite {
public:
    const std::string& Name() const { return _name; }
    // Size in the sprite's own pixels (the units its painter drew in).
    Vec2 Size() const { return _size; }
    Vec2 Pivot() const { return _options.pivot; }
    float PixelsPerUnit() const { return _options.pixelsPerUnit; }
    const SpriteBorder& Border() const { return _options.border; }
    Vec2 WorldSize() const { return _size / _options.pixelsPerUnit; }
    bool IsPainted() const { return static_cast<bool>(_painter); }
    // Painted in one colour throughout (see SpriteOptions::flat): drawn as a fill of that colour.
    bool IsFlat() const { return IsPainted() && _options.flat; }
    // A flat sprite's colour, learnt by painting it once at its own size.
    Color FlatColor() const;
    // Drawn as another sprite with small ones over it (see SpriteLibrary::RegisterLayered).
    bool IsLayered() const { return _base != nullptr; }
    const Sprite* Base() const { return _base; }
    struct Overlay {
        const Sprite* sprite;
        Rect at;
    };
    const std::vector<Overlay>& Overlays() const { return _overlays; }

    // --- engine use ---
    // The texture on a device, painted or loaded on first use; null when it cannot be made.
    // wantedScale is how many screen pixels one sprite pixel covers where it is drawn: a painted
    // sprite drawn much larger than its texture is painted again at that density (never below
    // the library's paint scale), so it stays sharp without repainting during small changes.
    Texture* TextureFor(RenderDevice& device, float wantedScale = 0) const;
    // The same, for a draw still to come: the texture is kept until that draw, whatever the
    // library's budget.
    Texture* PrepareFor(RenderDevice& device, float wantedScale) const;
    // PrepareFor a band of the paint at a time: each call paints one more band of a painted
    // sprite, and true comes with the last (or when there is nothing to paint), the texture
    // then prepared. A draw asking first gets the paint whole.
    bool PrepareBandFor(RenderDevice& device, float wantedScale) const;
    // Texture pixels per sprite pixel (painted sprites follow the screen's density).
    float TextureScale() const { return _base ? _base->_textureScale : _textureScale; }
    // Drops the texture so the next draw makes it again.
    void Invalidate() const;

private:
    friend class SpriteLibrary;
    static constexpr float MAX_TEXTURE_SIZE = 4096;
    float MaxPaintScale() const;
    void DropTexture() const;
    Texture* LayeredTextureFor(RenderDevice& device, float wantedScale) const;
    void KeepTexture(std::unique_ptr<Texture> texture) const;
    // The texture there serves a draw at wantedScale (the sprite's detail applied).
    bool Fits(const RenderDevice& device, float wantedScale) const;
    // The density a painted sprite is painted at for a draw at wantedScale.
    float PaintScale(float wantedScale) const;
    void KeepPainted(RenderDevice& device, std::vector<std::uint32_t> pixels, int width, int height) const;
    bool PaintBand(RenderDevice& device, float wantedScale) const;
    // A painted sprite's pixels (0xRRGGBBAA) at `scale` texture pixels per sprite pixel.
    std::vector<std::uint32_t> Paint(float scale, int& width, int& height) const;
    using Painter = std::function<void(Canvas&)>;
    Sprite(std::string name, Vec2 size, SpriteOptions options);

    std::string _name;
    Vec2 _size;
    SpriteOptions _options;
    Painter _painter;                               // painted sprites
    std::string _file;                              // loaded sprites
    mutable std::vector<std::uint32_t> _loaded;     // a loaded file's pixels until the first upload
    mutable int _loadedWidth = 0, _loadedHeight = 0;
    mutable std::unique_ptr<Texture> _texture;
    mutable float _textureScale = 1;
    mutable std::size_t _textureBytes = 0;  // as counted when made
    mutable std::uint64_t _usedFrame = 0;   // when a draw last asked for the texture
    mutable bool _waiting = false;          // prepared, and not drawn since
    mutable std::optional<Color> _flatColor;
    mutable std::unique_ptr<Canvas::BandedPaint> _pending;  // a paint spread over PrepareBandFor calls
    mutable float _pendingScale = 0;
    const Sprite* _base = nullptr;  // a layered sprite's, whose texture it draws
    std::vector<Overlay> _overlays;
};

}  // namespace engine
