#include "engine/liquid/MetaballField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cells whose nodes all lie below this share of the threshold hold no visible pixel: even with a
// steep gradient the edge is more than half a pixel away.
constexpr float OUTSIDE_SHARE = 0.5f;

std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::uint32_t Pack(const Color& c, float alpha) {
    return Byte(c.r) << 24 | Byte(c.g) << 16 | Byte(c.b) << 8 | Byte(c.a * alpha);
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

float MetaballField::ReachFor(float visibleRadius) {
    return visibleRadius / std::sqrt(1.0f - std::sqrt(THRESHOLD));
}

MetaballField::MetaballField(int cellPixels) { SetCellPixels(cellPixels); }

void MetaballField::SetCellPixels(int cellPixels) {
    _cell = std::max(1, cellPixels);
    _invCell = 1.0f / static_cast<float>(_cell);
}

void MetaballField::Begin(const PixelBox& box) {
    _box = box;
    if (box.Empty()) {
        _columns = _rows = 0;
        _nodes.clear();
        return;
    }
    // One node more than the cells, so the last pixel still lies between two nodes.
    _columns = (box.Width() + _cell - 1) / _cell + 2;
    _rows = (box.Height() + _cell - 1) / _cell + 2;
    _nodes.assign(static_cast<std::size_t>(_columns) * _rows, 0.0f);
    _wetRunsValid = false;
}

void MetaballField::Add(Vec2 center, float reach) {
    if (_nodes.empty() || reach <= 0) return;
    _wetRunsValid = false;
    float cx = (center.x - static_cast<float>(_box.x0)) * _invCell;
    float cy = (center.y - static_cast<float>(_box.y0)) * _invCell;
    float r = reach * _invCell, inv = 1.0f / (r * r);
    int j0 = std::max(0, static_cast<int>(std::ceil(cy - r))), j1 = std::min(_rows - 1, static_cast<int>(cy + r));
    for (int j = j0; j <= j1; ++j) {
        float dy = static_cast<float>(j) - cy;
        float span = r * r - dy * dy;
        if (span <= 0) continue;
        // The nodes of this row within reach, so the inner loop needs no test.
        float half = std::sqrt(span);
        int i0 = std::max(0, static_cast<int>(std::ceil(cx - half)));
        int i1 = std::min(_columns - 1, static_cast<int>(cx + half));
        float* row = &_nodes[static_cast<std::size_t>(j) * _columns];
        float base = dy * dy * inv;
        for (int i = i0; i <= i1; ++i) {
            float dx = static_cast<float>(i) - cx;
            float k = 1 - (base + dx * dx * inv);
            row[i] += k * k;
        }
    }
}

float MetaballField::Sample(float px, float py, float& gx, float& gy) const {
    float fx = (px - static_cast<float>(_box.x0)) * _invCell, fy = (py - static_cast<float>(_box.y0)) * _invCell;
    if (fx < 0 || fy < 0 || fx > static_cast<float>(_columns - 1) || fy > static_cast<float>(_rows - 1)) {
        gx = gy = 0;
        return 0;
    }
    int i = std::min(static_cast<int>(fx), _columns - 2), j = std::min(static_cast<int>(fy), _rows - 2);
    float u = fx - static_cast<float>(i), v = fy - static_cast<float>(j);
    float f00 = Node(i, j), f10 = Node(i + 1, j), f01 = Node(i, j + 1), f11 = Node(i + 1, j + 1);
    gx = ((1 - v) * (f10 - f00) + v * (f11 - f01)) * _invCell;
    gy = ((1 - u) * (f01 - f00) + u * (f11 - f10)) * _invCell;
    return (1 - v) * ((1 - u) * f00 + u * f10) + v * ((1 - u) * f01 + u * f11);
}

float MetaballField::SampleValue(float px, float py) const {
    float fx = (px - static_cast<float>(_box.x0)) * _invCell, fy = (py - static_cast<float>(_box.y0)) * _invCell;
    if (fx < 0 || fy < 0 || fx > static_cast<float>(_columns - 1) || fy > static_cast<float>(_rows - 1)) return 0;
    int i = std::min(static_cast<int>(fx), _columns - 2), j = std::min(static_cast<int>(fy), _rows - 2);
    float u = fx - static_cast<float>(i), v = fy - static_cast<float>(j);
    const float* top = &_nodes[static_cast<std::size_t>(j) * _columns + i];
    const float* bottom = top + _columns;
    return (1 - v) * (top[0] + u * (top[1] - top[0])) + v * (bottom[0] + u * (bottom[1] - bottom[0]));
}

float MetaballField::ValueAt(Vec2 pixel) const { return _nodes.empty() ? 0 : SampleValue(pixel.x, pixel.y); }

void MetaballField::CountWetRuns() const {
    _wetRun.resize(_nodes.size());
    for (int j = 0; j < _rows; ++j)
        for (int i = 0; i < _columns; ++i) {
            std::size_t at = static_cast<std::size_t>(j) * _columns + i;
            int above = j > 0 ? _wetRun[at - _columns] : 0;
            _wetRun[at] = _nodes[at] >= THRESHOLD ? static_cast<std::uint8_t>(std::min(above + 1, 255)) : 0;
        }
    _wetRunsValid = true;
}

bool MetaballField::WetAbove(int i, int j, int rows) const {
    if (j - rows < 0) return false;
    std::size_t at = static_cast<std::size_t>(j - 1) * _columns + i;
    return _wetRun[at] >= rows && _wetRun[at + 1] >= rows;
}

// How far below an upward edge a pixel lies: stepping up one node at a time until the liquid ends,
// then between the last two steps; the band's depth (or more) when it does not end that close.
float MetaballField::DepthBelowEdge(float x, float y, float value, float limit) const {
    const float step = static_cast<float>(_cell);
    float previous = value;
    for (float up = step; up <= limit + step; up += step) {
        float next = SampleValue(x, y - up);
        if (next < THRESHOLD) {
            float part = previous > next ? (previous - THRESHOLD) / (previous - next) : 0;
            return up - step + step * std::clamp(part, 0.0f, 1.0f);
        }
        previous = next;
    }
    return limit + step;
}

// The band's strength at a depth below an upward edge: full just under the outline, fading to
// nothing at the band's depth.
float MetaballField::BandLight(float depth, const MetaballStyle& style) {
    float t = std::clamp((depth - style.outlinePixels) / std::max(style.bandPixels - style.outlinePixels, 1.0f), 0.0f, 1.0f);
    return 1 - t * t;
}

MetaballField::CellKind MetaballField::Classify(int i, int j, const MetaballStyle& style, int bandRows) const {
    float a = Node(i, j), b = Node(i + 1, j), c = Node(i, j + 1), d = Node(i + 1, j + 1);
    float lo = std::min(std::min(a, b), std::min(c, d)), hi = std::max(std::max(a, b), std::max(c, d));
    if (hi < THRESHOLD * OUTSIDE_SHARE) return CellKind::Outside;
    if (lo <= THRESHOLD) return CellKind::Edge;
    // Within a cell the bilinear value is at least lo and its slope at most `steepest`, so every
    // pixel lies at least (lo - threshold) / steepest pixels inside the edge.
    float gx = std::max(std::fabs(b - a), std::fabs(d - c)), gy = std::max(std::fabs(c - a), std::fabs(d - b));
    float margin = (lo - THRESHOLD) * static_cast<float>(_cell), reach = style.outlinePixels + 0.5f;
    if (margin * margin < reach * reach * (gx * gx + gy * gy)) return CellKind::Edge;
    // Past the outline. The band shows only where the liquid ends within its depth above.
    return WetAbove(i, j, bandRows) ? CellKind::Fill : CellKind::Body;
}

void MetaballField::FillCells(int first, int last, int j, const PixelBox& tile, const MetaballStyle& style,
                              std::vector<std::uint32_t>& rgba) const {
    int px0 = std::max(tile.x0, _box.x0 + first * _cell), px1 = std::min({tile.x1, _box.x1, _box.x0 + (last + 1) * _cell});
    int cy = _box.y0 + j * _cell;
    int py0 = std::max(tile.y0, cy), py1 = std::min({tile.y1, _box.y1, cy + _cell});
    if (px1 <= px0) return;
    const std::uint32_t solid = Pack(style.fill, 1);
    for (int py = py0; py < py1; ++py) {
        std::uint32_t* out = &rgba[static_cast<std::size_t>(py - tile.y0) * tile.Width() + (px0 - tile.x0)];
        std::fill(out, out + (px1 - px0), solid);
    }
}

void MetaballField::ShadeCell(int i, int j, CellKind kind, bool band, const PixelBox& tile,
                              const MetaballStyle& style, std::vector<std::uint32_t>& rgba) const {
    // The cell's pixels inside both the tile and the area (nothing is drawn outside the area).
    int cx = _box.x0 + i * _cell, cy = _box.y0 + j * _cell;
    int px0 = std::max(tile.x0, cx), px1 = std::min({tile.x1, _box.x1, cx + _cell});
    int py0 = std::max(tile.y0, cy), py1 = std::min({tile.y1, _box.y1, cy + _cell});
    const int w = tile.Width();
    // The cell's bilinear patch: f = f00 + u·dx + v·(dy + u·dxy), u and v in 0 … 1 across it.
    float f00 = Node(i, j), dx = Node(i + 1, j) - f00, dy = Node(i, j + 1) - f00;
    float dxy = Node(i + 1, j + 1) - Node(i + 1, j) - dy;
    float step = _invCell, cell = static_cast<float>(_cell);
    // The band's depth is found once per column, at its first pixel inside the liquid, and grows
    // by a pixel per row below it.
    constexpr int MAX_COLUMNS = 16;
    float depth[MAX_COLUMNS];
    int depthRow[MAX_COLUMNS];
    std::fill(depthRow, depthRow + MAX_COLUMNS, -1);
    for (int py = py0; py < py1; ++py) {
        std::uint32_t* out = &rgba[static_cast<std::size_t>(py - tile.y0) * w + (px0 - tile.x0)];
        float v = (static_cast<float>(py - cy) + 0.5f) * step;
        float y = static_cast<float>(py) + 0.5f;
        for (int px = px0; px < px1; ++px, ++out) {
            float u = (static_cast<float>(px - cx) + 0.5f) * step;
            float coverage = 1, dist = 1e9f;
            if (kind == CellKind::Edge) {
                float f = f00 + u * dx + v * (dy + u * dxy);
                float gx = dx + v * dxy, gy = dy + u * dxy;
                // Distance to the edge in pixels, positive inside.
                dist = (f - THRESHOLD) * cell / std::max(std::sqrt(gx * gx + gy * gy), 1e-4f);
                if (dist <= -0.5f) continue;
                coverage = std::min(1.0f, dist + 0.5f);
            }
            Color body = style.fill;
            if (band) {
                int column = std::min(px - px0, MAX_COLUMNS - 1);
                if (depthRow[column] < 0) {
                    depth[column] = DepthBelowEdge(static_cast<float>(px) + 0.5f, y, f00 + u * dx + v * (dy + u * dxy),
                                                   style.bandPixels);
                    depthRow[column] = py;
                }
                float light = BandLight(depth[column] + static_cast<float>(py - depthRow[column]), style);
                if (light > 0) body = Mix(style.fill, style.band, light);
            }
            float toBody = std::clamp(dist - style.outlinePixels + 0.5f, 0.0f, 1.0f);
            *out = Pack(toBody >= 1 ? body : Mix(style.stroke, body, toBody), coverage);
        }
    }
}

MetaballField::TileContent MetaballField::Shade(const PixelBox& tile, const MetaballStyle& style,
                                                std::vector<std::uint32_t>& rgba) const {
    if (_nodes.empty() || tile.Empty()) return TileContent::Empty;
    // The cells under the tile.
    int i0 = std::max(0, (tile.x0 - _box.x0) / _cell), i1 = std::min(_columns - 2, (tile.x1 - 1 - _box.x0) / _cell);
    int j0 = std::max(0, (tile.y0 - _box.y0) / _cell), j1 = std::min(_rows - 2, (tile.y1 - 1 - _box.y0) / _cell);
    if (i0 > i1 || j0 > j1) return TileContent::Empty;

    if (!_wetRunsValid) CountWetRuns();
    const int bandRows = static_cast<int>(std::ceil(style.bandPixels / static_cast<float>(_cell))) + 1;
    int columns = i1 - i0 + 1;
    _kinds.resize(static_cast<std::size_t>(columns) * (j1 - j0 + 1));
    bool any = false, allFill = tile.x0 >= _box.x0 && tile.y0 >= _box.y0 && tile.x1 <= _box.x1 && tile.y1 <= _box.y1;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            CellKind kind = Classify(i, j, style, bandRows);
            _kinds[static_cast<std::size_t>(j - j0) * columns + (i - i0)] = kind;
            any = any || kind != CellKind::Outside;
            allFill = allFill && kind == CellKind::Fill;
        }
    if (!any) return TileContent::Empty;
    if (allFill) return TileContent::Solid;

    // Clear pixels carry the fill's colour, so a filtered edge never blends towards black.
    rgba.assign(static_cast<std::size_t>(tile.Width()) * tile.Height(), Pack(style.fill, 0));
    for (int j = j0; j <= j1; ++j) {
        const CellKind* kinds = &_kinds[static_cast<std::size_t>(j - j0) * columns];
        for (int i = i0; i <= i1; ++i) {
            CellKind kind = kinds[i - i0];
            if (kind == CellKind::Outside) continue;
            if (kind == CellKind::Fill) {
                // Most cells of a tile with an edge are plain fill: a run of them is filled row by row.
                int last = i;
                while (last < i1 && kinds[last + 1 - i0] == CellKind::Fill) ++last;
                FillCells(i, last, j, tile, style, rgba);
                i = last;
                continue;
            }
            bool band = kind == CellKind::Body || (kind == CellKind::Edge && !WetAbove(i, j, bandRows));
            ShadeCell(i, j, kind, band, tile, style, rgba);
        }
    }
    return TileContent::Pixels;
}

}  // namespace engine
