#pragma once
// The CPU half of the liquid: soft blobs summed into a scalar field on a coarse grid, then turned
// into anti-aliased RGBA pixels at full resolution — a fill colour, an outline of constant width
// where the field crosses the threshold, and a lighter band just under every upward-facing edge.
//
// Why a coarse grid. Stamping a thousand blobs at full resolution costs a few milliseconds; the
// field is smooth, so it is built at a fraction of the pixel density (every `cellPixels` pixels)
// and read back bilinearly. The edge is then placed from the interpolated value and its gradient,
// so the outline keeps its width in pixels whatever the grid.
//
// Only cells near an edge are shaded pixel by pixel: cells clearly outside are skipped and cells
// clearly inside are filled in one go. Everything is in target pixels, y pointing down. No SDL and
// no world here; MetaballRenderer feeds it and uploads the result.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"

namespace engine {

// A pixel rectangle, x0/y0 inclusive, x1/y1 exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 > x0 ? x1 - x0 : 0; }
    int Height() const { return y1 > y0 ? y1 - y0 : 0; }
    bool Empty() const { return Width() == 0 || Height() == 0; }
};

struct MetaballStyle {
    Color fill = Color::White();
    Color stroke = Color::Black();  // drawn as given: the renderer darkens the material's colour
    Color band = Color::White();    // the lighter band under upward edges
    float outlinePixels = 1.75f;    // width of the outline inside the edge
    float bandPixels = 10;          // depth of the lighter band under an upward edge
};

class MetaballField {
public:
    // Field value of a lone blob at its centre; the edge sits where the sum equals THRESHOLD.
    // With the kernel (1 - d²/R²)², a lone blob's edge lies at R·sqrt(1 - sqrt(THRESHOLD)).
    static constexpr float THRESHOLD = 0.25f;
    // The reach R of a blob whose lone edge should lie at `visibleRadius`.
    static float ReachFor(float visibleRadius);

    // cellPixels: pixels between grid nodes (1 = full resolution, 3 = a third).
    explicit MetaballField(int cellPixels = 3);

    int CellPixels() const { return _cell; }
    void SetCellPixels(int cellPixels);

    // Starts a frame over the pixel area `box` (clip it to the target first): clears the grid.
    void Begin(const PixelBox& box);
    // Adds a blob: centre in target pixels, reach R in pixels (ReachFor gives R from a visible radius).
    void Add(Vec2 center, float reach);
    // The value at a pixel (bilinear between nodes); 0 outside the area.
    float ValueAt(Vec2 pixel) const;

    enum class TileContent {
        Empty,   // nothing visible; rgba untouched
        Solid,   // every pixel is the plain fill; rgba untouched (draw the fill colour instead)
        Pixels,  // rgba holds the tile
    };
    // Shades the part `tile` of the area into rgba (tile.Width() × tile.Height() values,
    // 0xRRGGBBAA, straight alpha, rows from the top).
    TileContent Shade(const PixelBox& tile, const MetaballStyle& style, std::vector<std::uint32_t>& rgba) const;

    const PixelBox& Area() const { return _box; }

private:
    enum class CellKind { Outside, Fill, Body, Edge };
    float Node(int i, int j) const { return _nodes[static_cast<std::size_t>(j) * _columns + i]; }
    // What the pixels of cell (i, j) need: nothing, the plain fill, the fill with the band
    // looked up per pixel, or the full edge shading.
    CellKind Classify(int i, int j, const MetaballStyle& style, int bandRows) const;
    // Cells first … last of row j, all plain fill.
    void FillCells(int first, int last, int j, const PixelBox& tile, const MetaballStyle& style,
                   std::vector<std::uint32_t>& rgba) const;
    void ShadeCell(int i, int j, CellKind kind, bool band, const PixelBox& tile, const MetaballStyle& style,
                   std::vector<std::uint32_t>& rgba) const;
    // Pixels from (x, y), whose field value is `value`, up to the liquid's edge; more than `limit`
    // when the edge is farther.
    float DepthBelowEdge(float x, float y, float value, float limit) const;
    // Strength 0 … 1 of the band at that depth.
    static float BandLight(float depth, const MetaballStyle& style);
    // For every node, how many nodes in a row up to it (itself included) lie inside the liquid.
    void CountWetRuns() const;
    // Whether the `rows` node rows above cell (i, j) are all inside the liquid (no band there).
    bool WetAbove(int i, int j, int rows) const;
    // Value and gradient (per pixel) at a pixel, bilinear in the cell that holds it.
    float Sample(float px, float py, float& gx, float& gy) const;
    float SampleValue(float px, float py) const;

    int _cell = 3;
    float _invCell = 1.0f / 3;
    PixelBox _box;
    int _columns = 0, _rows = 0;
    std::vector<float> _nodes;
    mutable std::vector<CellKind> _kinds;  // scratch for Shade
    mutable std::vector<std::uint8_t> _wetRun;
    mutable bool _wetRunsValid = false;
};

}  // namespace engine
