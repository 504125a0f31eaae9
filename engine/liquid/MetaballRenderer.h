#pragma once
// Draws a set of circles as one merged body of liquid: where circles are close their blobs flow
// together, and the body gets an anti-aliased outline and a faint lighter band under its upper
// edges. Colours come from the material, read every frame, so recolouring the material recolours
// the liquid in the same frame:
//   "_Color"        the fill;
//   "_StrokeColor"  the outline, drawn STROKE_DARKEN darker than given (game code may set both
//                   properties to one colour and still get a visible edge).
// Without a material the liquid is white with a grey outline.
//
// The circles are asked for once per drawn frame, from a source callback when one is set,
// otherwise from Blobs(), a list the owner may fill. Positions and radii are world units; the
// radius is how far a lone circle's liquid reaches (usually a little more than the physical drop,
// so neighbours merge), times RadiusScale().
//
// Cost. The liquid is shaded in texels of TexelPixels() target pixels (2 by default) from a field
// with a node every CellTexels() texels (3 by default), over the box around the circles only,
// clipped to the view and to ClipRect() when one is set, in tiles of 64 texels: tiles holding an
// edge are shaded texel by texel and uploaded (streaming textures), tiles of plain fill are drawn
// as filled rectangles, empty tiles are skipped. Outline and band widths are given for a
// 1920-pixel-high view and scale with it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/liquid/MetaballField.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Texture;

struct Blob {
    Vec2 center;   // world units
    float radius;  // world units: the edge of a lone blob
};

class MetaballRenderer : public Renderer2D {
public:
    using BlobSource = std::function<void(std::vector<Blob>& out)>;

    MetaballRenderer();
    ~MetaballRenderer() override;

    static constexpr float STROKE_DARKEN = 0.18f;    // the outline is this much darker than "_StrokeColor"
    static constexpr float BAND_LIGHTEN = 0.22f;     // the band mixes this much white into the fill
    static constexpr float REFERENCE_HEIGHT = 1920;  // view height the pixel widths below are given for
    // Tile side in texels. Smaller tiles leave more of a body's inside to plain fills: 32 shades,
    // uploads and blends half as many texels for a glass of drops, but makes twice the uploads,
    // which is what a phone's GPU driver charges for, for some 6% less time in software.
    static constexpr int TILE = 64;

    // Called once per drawn frame to append this frame's circles; replaces Blobs().
    void SetSource(BlobSource source) { _source = std::move(source); }
    // The circles drawn while no source is set. The owner may change it at any time.
    std::vector<Blob>& Blobs() { return _blobs; }

    float RadiusScale() const { return _radiusScale; }
    void SetRadiusScale(float scale) { _radiusScale = scale; }
    // Target pixels per texel of the drawn liquid: 1 shades every pixel, 2 (the default) every
    // other one and lets the texture's filtering smooth it back up. 1 … 4.
    int TexelPixels() const { return _texelPixels; }
    void SetTexelPixels(int pixels);
    // Texels between nodes of the field: 1 builds it at the texels' resolution, 3 (the default)
    // at a third of it. The field is smooth, and read back bilinearly.
    int CellTexels() const { return _field.CellPixels(); }
    void SetCellTexels(int texels) { _field.SetCellPixels(texels); }
    // Pixels at a 1920-pixel-high view.
    void SetOutlineWidth(float referencePixels) { _outlinePixels = referencePixels; }
    void SetBandDepth(float referencePixels) { _bandPixels = referencePixels; }
    // Nothing is drawn outside this world rectangle (the glass and the space above it, say).
    void SetClipRect(std::optional<Rect> world) { _clip = world; }
    const std::optional<Rect>& ClipRect() const { return _clip; }

    // --- the last drawn frame, for measuring ---
    int LastBlobCount() const { return _lastBlobs; }
    // Tiles shaded and uploaded (tiles of plain fill are drawn without one).
    int LastTileCount() const { return _lastTiles; }
    // Real time spent building the field and shading the tiles, in microseconds: the work that
    // grows with the drops. LastMicroseconds adds uploading the tiles, which with a software
    // backend also waits for what was drawn before.
    double LastShadeMicroseconds() const { return _lastShadeMicroseconds; }
    // Real time spent building, shading and uploading, in microseconds.
    double LastMicroseconds() const { return _lastMicroseconds; }

    void Draw(RenderContext& context) override;
    void OnDestroy() override;

private:
    Texture* TileTexture(std::size_t index);

    BlobSource _source;
    std::vector<Blob> _blobs;
    std::vector<Blob> _frame;  // this frame's circles (reused)
    float _radiusScale = 1;
    float _outlinePixels = 1.75f;
    float _bandPixels = 24;
    std::optional<Rect> _clip;
    int _texelPixels = 2;
    MetaballField _field{3};
    // One drawn piece: a shaded tile, or a run of plain-fill tiles (texture -1).
    struct Piece {
        int x, y, width;
        int texture;
    };
    std::vector<Piece> _plan;
    std::vector<std::vector<std::uint32_t>> _pixels;  // the shaded tiles of this frame (reused)
    std::vector<std::unique_ptr<Texture>> _tiles;  // reused from frame to frame
    int _lastBlobs = 0;
    int _lastTiles = 0;
    double _lastMicroseconds = 0;
    double _lastShadeMicroseconds = 0;
};

}  // namespace engine
