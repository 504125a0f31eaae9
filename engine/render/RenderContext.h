#pragma once
// What a renderer draws with. Every call takes coordinates in the context's space — world units
// for world renderers, UI units for widgets, screen pixels for overlays — with y pointing up in
// all of them; the context maps them to target pixels. Only valid during Renderer::Render.
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/render/Affine2.h"
#include "engine/render/Font.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderDevice;
class Sprite;
class Texture;

class RenderContext {
public:
    RenderContext(RenderDevice& device, const Affine2& spaceToPixels, Vec2 screenSize);

    // The same target in another space.
    RenderContext InSpace(const Affine2& spaceToPixels) const { return {*_device, spaceToPixels, _screen}; }
    // Screen pixels (origin bottom-left, y up) to target pixels.
    static Affine2 ScreenSpace(Vec2 screenSize);

    Vec2 ScreenSize() const { return _screen; }
    const Affine2& SpaceToPixels() const { return _toPixels; }
    // Target pixels per unit of this space (vertically).
    float PixelsPerUnit() const;

    // --- flat shapes (edges anti-aliased except on concave polygons) ---
    void FillRect(const Rect& rect, const Color& color);
    void FillRect(const Affine2& transform, const Rect& local, const Color& color);
    void FillCircle(Vec2 center, float radius, const Color& color);
    // Any simple polygon, either winding.
    void FillPolygon(const std::vector<Vec2>& points, const Color& color);
    void DrawLine(Vec2 a, Vec2 b, float width, const Color& color);

    // --- sprites (transform places the sprite's local units, 1 unit = 1 world unit) ---
    // At its natural size (pixels / pixels-per-unit) around its pivot.
    void DrawSprite(const Sprite& sprite, const Affine2& transform, const Color& tint, bool flipX = false,
                    bool flipY = false);
    // Stretched over a local rectangle.
    void DrawSprite(const Sprite& sprite, const Affine2& transform, const Rect& local, const Color& tint,
                    bool flipX = false, bool flipY = false);
    // A part of the sprite (region in sprite pixels, origin bottom-left) over a local rectangle.
    void DrawSpriteRegion(const Sprite& sprite, const Rect& region, const Affine2& transform, const Rect& local,
                          const Color& tint);
    // Nine-slice: corners keep their size (unitsPerPixel local units per sprite pixel), edges
    // stretch along one axis and the centre along both.
    void DrawSpriteSliced(const Sprite& sprite, const Affine2& transform, const Rect& local, const Color& tint,
                          float unitsPerPixel);
    // Repeats the sprite at its size (unitsPerPixel local units per sprite pixel) to fill the
    // rectangle from its bottom-left corner; the last row and column are cut.
    void DrawSpriteTiled(const Sprite& sprite, const Affine2& transform, const Rect& local, const Color& tint,
                         float unitsPerPixel);

    // --- textures ---
    void DrawTexture(Texture& texture, const Rect& rect, const Color& tint = Color::White());
    void DrawTexture(Texture& texture, const Affine2& transform, const Rect& local, const Color& tint = Color::White());

    // --- text ---
    // Anchored at position: horizontally by style.align, vertically at the block's middle.
    void DrawText(std::string_view text, Vec2 position, const TextStyle& style);
    // Inside a local box: aligned horizontally by style.align, centred vertically.
    void DrawText(std::string_view text, const Affine2& transform, const Rect& local, const TextStyle& style);
    // The block's size in units of this space.
    Vec2 MeasureText(std::string_view text, const TextStyle& style) const;
    // Renders the text now as DrawText by `transform` would, and keeps it while the device lives,
    // so that its first draw renders nothing. Text is rendered per density it is drawn at: a scale
    // tween is prepared at each scale it shows (a repeat costs a lookup).
    void PrepareText(std::string_view text, const Affine2& transform, const TextStyle& style);

    RenderDevice& Device() const { return *_device; }

private:
    // Draws a flat sprite as a fill; false for any other.
    bool DrawFlat(const Sprite& sprite, const Affine2& transform, const Rect& local, const Color& tint);
    void DrawOverlays(const Sprite& sprite, const Affine2& transform, const Rect& local, const Color& tint,
                      bool flipX, bool flipY);
    // An upright nine-slice placed on whole pixels shared by its parts (edges xs, ys in local
    // units, us, vs in sprite pixels); false, drawing nothing, for any other.
    bool DrawSlicedOnPixels(const Sprite& sprite, const Texture& texture, const Affine2& m, const float xs[4],
                            const float ys[4], const float us[4], const float vs[4], const Color& tint);

    RenderDevice* _device;
    Affine2 _toPixels;
    Vec2 _screen;
};

}  // namespace engine
