/*
 * Draws anti-aliased shapes in software. A Shape gives the signed distance from a point to its
 * edge, a Brush gives the colour there, and Paint turns distance into coverage and blends the
 * result into float RGBA pixels whose colour is already multiplied by alpha. A Canvas may hold
 * just a band of rows while coordinates still refer to the whole picture, which lets BandedPaint
 * run the same painter band after band with little memory. StoreRows divides the alpha back out
 * and packs bytes; BleedEdges comes last, because it needs the neighbouring rows of the finished
 * picture.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// std::lround for 0 <= v < 2^23 without the library call: v less its whole part is exact, so the
// half is judged exactly. Not a number gives 0, as lround's result did once cast.
std::uint32_t RoundNonNegative(float v) {
    // Written as a negated test so that not-a-number, which fails every comparison, is caught
    // along with negatives.
    if (!(v >= 0)) return 0;
    auto whole = static_cast<std::uint32_t>(v);
    return whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0);
}

Color ClampedColor(Color c) {
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
}

// Needs e0 and e1 to differ; Shadow ensures it by passing -soft and soft with soft above zero.
float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = Vec2::Dot(ab, ab);
    // t is the nearest point's place along the segment, held to its ends. A segment of no length
    // uses a, so a capsule with equal ends acts as a circle.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).Length();
}

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

// ---------------------------------------------------------------- brushes

Brush Brush::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    Brush b(Kind::Linear, fromColor, toColor);
    b._p0 = from;
    b._p1 = to;
    return b;
}

Brush Brush::Radial(Vec2 center, float radius, Color innerColor, Color outerColor) {
    Brush b(Kind::Radial, innerColor, outerColor);
    b._p0 = center;
    // At divides by the radius, so zero or less is replaced by 1.
    b._radius = radius > 0 ? radius : 1;
    return b;
}

Color Brush::At(Vec2 p) const {
    switch (_kind) {
        case Kind::Solid:
            return _from;
        case Kind::Linear: {
            Vec2 axis = _p1 - _p0;
            float len2 = Vec2::Dot(axis, axis);
            // The point's projection on the axis as a fraction of its length: from (0, 0) to (10,
            // 0), the point (5, 3) gives 50 / 100 = 0.5. Ends that coincide give the first colour
            // everywhere.
            float t = len2 > 0 ? Vec2::Dot(p - _p0, axis) / len2 : 0;
            return Color::Lerp(_from, _to, t);
        }
        case Kind::Radial:
            return Color::Lerp(_from, _to, (p - _p0).Length() / _radius);
    }
    return _from;
}

// ---------------------------------------------------------------- shapes

Shape Shape::Circle(Vec2 center, float radius) {
    Shape s(Kind::Circle);
    s._p0 = center;
    s._r0 = std::max(radius, 0.0f);
    return s;
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii) {
    Shape s(Kind::Ellipse);
    s._p0 = center;
    // Distance divides by both radii and their squares, hence the small floor.
    s._p1 = {std::max(radii.x, 1e-4f), std::max(radii.y, 1e-4f)};
    return s;
}

Shape Shape::Ring(Vec2 center, float innerRadius, float outerRadius) {
    Shape s(Kind::Ring);
    s._p0 = center;
    // The two radii may come in either order.
    s._r0 = std::max(std::min(innerRadius, outerRadius), 0.0f);
    s._r1 = std::max(innerRadius, outerRadius);
    return s;
}

Shape Shape::RoundedRect(Rect rect, float radius) {
    Shape s(Kind::RoundedRect);
    s._p0 = rect.Center();
    // _p1 holds half the size here, not a second point. The corner radius is limited to the
    // shorter half: a 20 by 10 rectangle takes at most 5, which rounds its short sides fully.
    s._p1 = {std::fabs(rect.width) * 0.5f, std::fabs(rect.height) * 0.5f};
    s._r0 = std::clamp(radius, 0.0f, std::min(s._p1.x, s._p1.y));
    return s;
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    Shape s(Kind::Polygon);
    s._points = std::move(points);
    return s;
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
    Shape s(Kind::Capsule);
    s._p0 = a;
    s._p1 = b;
    s._r0 = std::max(radius, 0.0f);
    return s;
}

// Negative inside, zero on the edge, positive outside. Paint relies on the sign for coverage and,
// where DistanceIsExact() holds, on the size to skip runs of pixels.
float Shape::Distance(Vec2 p) const {
    switch (_kind) {
        case Kind::Circle:
            return (p - _p0).Length() - _r0;
        case Kind::Ellipse: {
            // A close approximation of the true distance that stays exact on the axes.
            Vec2 q = p - _p0;
            // k0 is 1 on the edge, and k1 turns the excess back into length. With radii (4, 2) and
            // the point (6, 0) from the centre, k0 = 1.5 and k1 = 0.375, giving 1.5 * 0.5 / 0.375
            // = 2.
            float k0 = Vec2{q.x / _p1.x, q.y / _p1.y}.Length();
            float k1 = Vec2{q.x / (_p1.x * _p1.x), q.y / (_p1.y * _p1.y)}.Length();
            // At the centre k1 vanishes, and the nearest edge is the shorter radius away.
            if (k1 < 1e-9f) return -std::min(_p1.x, _p1.y);
            return k0 * (k0 - 1) / k1;
        }
        case Kind::Ring: {
            // The ring is a circle of radius mid thickened by half each way: radii 4 and 6 give 5
            // and 1, so a point 7 from the centre is |7 - 5| - 1 = 1 outside.
            float mid = (_r0 + _r1) * 0.5f, half = (_r1 - _r0) * 0.5f;
            return std::fabs((p - _p0).Length() - mid) - half;
        }
        case Kind::RoundedRect: {
            // q measures how far p lies beyond the rectangle shrunk by the corner radius. With
            // half size (10, 5) and radius 2, the offset (11, 0) gives q = (3, -3) and a distance
            // of 3 - 2 = 1. At the centre q = (-8, -3), and the second term below gives -3 - 2 =
            // -5, the depth to the nearest side.
            Vec2 q{std::fabs(p.x - _p0.x) - (_p1.x - _r0), std::fabs(p.y - _p0.y) - (_p1.y - _r0)};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - _r0;
        }
        case Kind::Polygon: {
            std::size_t n = _points.size();
            // Fewer than three points enclose nothing, so p counts as far outside.
            if (n < 3) return std::numeric_limits<float>::max();
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is included.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                Vec2 a = _points[j], b = _points[i];
                best = std::min(best, DistanceToSegment(p, a, b));
                // Each edge crossed by a ray from p towards larger x flips the answer, so doubly
                // covered areas of a self-crossing outline are holes. The first test also rules
                // out level edges, where the division would be by zero, and its one-sided
                // comparison keeps a corner shared by two edges from being counted wrongly.
                if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
            }
            return inside ? -best : best;
        }
        case Kind::Capsule:
            return DistanceToSegment(p, _p0, _p1) - _r0;
    }
    return std::numeric_limits<float>::max();
}

Rect Shape::Box() const {
    switch (_kind) {
        case Kind::Circle:
            return Rect::FromCenter(_p0, {2 * _r0, 2 * _r0});
        case Kind::Ring:
            return Rect::FromCenter(_p0, {2 * _r1, 2 * _r1});
        case Kind::Ellipse:
        case Kind::RoundedRect:
            return Rect::FromCenter(_p0, _p1 * 2);
        case Kind::Capsule: {
            Vec2 lo{std::min(_p0.x, _p1.x) - _r0, std::min(_p0.y, _p1.y) - _r0};
            Vec2 hi{std::max(_p0.x, _p1.x) + _r0, std::max(_p0.y, _p1.y) + _r0};
            return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
        case Kind::Polygon: {
            if (_points.empty()) return {};
            Vec2 lo = _points[0], hi = _points[0];
            for (Vec2 q : _points) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
            return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
    }
    return {};
}

Shape Shape::Offset(Vec2 by) const {
    Shape s = *this;
    s._p0 += by;
    // Only a capsule keeps a position in _p1; for ellipses and rounded rectangles it is a size,
    // which a move must not change.
    if (_kind == Kind::Capsule) s._p1 += by;
    for (Vec2& q : s._points) q += by;
    return s;
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int width, int height, float scale) : Canvas(width, height, scale, 0, -1) {}

// A negative rows takes everything from firstRow down, while zero gives a canvas with dimensions
// but no pixels. The initialisers build on one another, so the members must stay declared in this
// order.
Canvas::Canvas(int width, int height, float scale, int firstRow, int rows)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _scale(std::max(scale, 1.0f / 16)),
      _pixelWidth(std::max(1, static_cast<int>(std::lround(_width * _scale)))),
      _pixelHeight(std::max(1, static_cast<int>(std::lround(_height * _scale)))),
      _firstRow(std::clamp(firstRow, 0, _pixelHeight)),
      _rows(rows < 0 ? _pixelHeight - _firstRow : std::clamp(rows, 0, _pixelHeight - _firstRow)),
      _pixels(static_cast<std::size_t>(_pixelWidth) * _rows * 4, 0.0f) {}

std::vector<std::uint32_t> Canvas::PaintRgba(int width, int height, float scale, const Painter& painter,
                                             int& pixelWidth, int& pixelHeight, int bandRows) {
    // The painter runs once per band and must draw the same picture each time, since a band keeps
    // just its own rows.
    BandedPaint paint(width, height, scale, painter, bandRows);
    while (!paint.Done()) paint.PaintNextBand();
    return paint.Take(pixelWidth, pixelHeight);
}

Canvas::BandedPaint::BandedPaint(int width, int height, float scale, Painter painter, int bandRows)
    : _width(width), _height(height), _scale(scale), _painter(std::move(painter)), _bandRows(bandRows) {
    // A pixel takes four floats, 16 bytes, so a picture 1024 pixels wide gets 2 MiB / 16 KiB = 128
    // rows per band; a very wide one still gets one row.
    constexpr std::size_t BAND_BYTES = 2u << 20;
    // A canvas without rows, made so that the pixel size is rounded and limited exactly as it is
    // for the bands.
    Canvas whole(width, height, scale, 0, 0);
    _pixelWidth = whole.PixelWidth(), _pixelHeight = whole.PixelHeight();
    if (_bandRows <= 0)
        _bandRows =
            static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / (sizeof(float) * 4 * _pixelWidth)));
    _out.resize(static_cast<std::size_t>(_pixelWidth) * _pixelHeight);
}

void Canvas::BandedPaint::PaintNextBand() {
    if (Done()) return;
    // The constructor cuts the last band down to the rows that remain, although _top may then step
    // past the bottom.
    Canvas band(_width, _height, _scale, _top, _bandRows);
    _painter(band);
    band.StoreRows(_out.data());
    _top += _bandRows;
}

std::vector<std::uint32_t> Canvas::BandedPaint::Take(int& pixelWidth, int& pixelHeight) {
    // Bleeding has to wait for all bands, as a pixel's neighbours can lie in the next one. The
    // buffer is moved out below, so Take is for a single call after the last band.
    BleedEdges(_out, _pixelWidth, _pixelHeight);
    pixelWidth = _pixelWidth, pixelHeight = _pixelHeight;
    return std::move(_out);
}

void Canvas::Clear(Color color) {
    // Replaces the pixels rather than blending, and stores colour times alpha: red at alpha 0.5
    // becomes (0.5, 0, 0, 0.5).
    float a = Clamp01(color.a);
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = Clamp01(color.r) * a;
        _pixels[i + 1] = Clamp01(color.g) * a;
        _pixels[i + 2] = Clamp01(color.b) * a;
        _pixels[i + 3] = a;
    }
}

// Blends the brush into the pixels of box by coverage(t). With halfBand below zero t is the signed
// distance, for a fill; otherwise it is the distance outside a band of that half width along the
// edge, for a stroke. coverage must give 0 from clearFrom up and 1 from fullTo down, because the
// skipping below takes those limits on trust.
template <typename Coverage>
void Canvas::Paint(Rect box, const Shape& shape, float halfBand, float clearFrom, float fullTo,
                   const Coverage& coverage, const Brush& brush, Mode mode) {
    // Only the pixels whose centres can be touched are visited.
    int x0 = std::max(0, static_cast<int>(std::floor(box.x * _scale)) - 1);
    // Rows are limited to the band held here, columns to the full width.
    int y0 = std::max(_firstRow, static_cast<int>(std::floor(box.y * _scale)) - 1);
    int x1 = std::min(_pixelWidth, static_cast<int>(std::ceil(box.XMax() * _scale)) + 1);
    int y1 = std::min(_firstRow + _rows, static_cast<int>(std::ceil(box.YMax() * _scale)) + 1);
    float inv = 1.0f / _scale;
    // With an exact distance, t changes by at most a pixel's width from one pixel to the next: past
    // a pixel whose t is clearly beyond clearFrom (or within fullTo, for one colour) come that many
    // more of the same. The margin keeps rounding from ever making a skipped pixel different.
    const bool exact = shape.DistanceIsExact();
    const bool solid = brush.IsSolid();
    // The point is arbitrary: flat is used only for a solid brush, which has one colour
    // everywhere.
    const Color flat = ClampedColor(brush.At({0, 0}));
    // At scale 2, 3 units are 6 pixels; less the margin that is 5.95, so 5 are skipped.
    auto more = [&](float units) {
        return exact ? std::max(0, static_cast<int>(units * _scale - 0.05f)) : 0;
    };
    for (int py = y0; py < y1; ++py) {
        float y = (py + 0.5f) * inv;
        float* row = &_pixels[static_cast<std::size_t>(py - _firstRow) * _pixelWidth * 4];
        // The loop has no step of its own: px advances by the skip over clear pixels or by the run
        // painted below.
        for (int px = x0; px < x1;) {
            Vec2 p{(px + 0.5f) * inv, y};
            float d = shape.Distance(p);
            float t = halfBand >= 0 ? std::fabs(d) - halfBand : d;
            float cover = coverage(t);
            if (cover <= 0) {
                px += 1 + (t >= clearFrom ? more(t - clearFrom) : 0);
                continue;
            }
            int end = px + 1;
            if (cover >= 1 && t <= fullTo && (solid || mode == Mode::Erase))
                end = std::min(x1, end + more(fullTo - t));
            for (; px < end; ++px) {
                float* dst = row + static_cast<std::size_t>(px) * 4;
                if (mode == Mode::Erase) {
                    // Scaling colour and alpha together fades the pixel without shifting its hue.
                    for (int k = 0; k < 4; ++k) dst[k] *= 1 - cover;
                    continue;
                }
                Color c = solid ? flat : ClampedColor(brush.At({(px + 0.5f) * inv, y}));
                float a = c.a * cover;
                if (a >= 1) {
                    // Opaque paint replaces what is under it.
                    dst[0] = c.r, dst[1] = c.g, dst[2] = c.b, dst[3] = 1;
                    continue;
                }
                // The new colour goes over the old: red at half coverage on opaque blue gives
                // (0.5, 0, 0.5, 1).
                float keep = 1 - a;
                dst[0] = c.r * a + dst[0] * keep;
                dst[1] = c.g * a + dst[1] * keep;
                dst[2] = c.b * a + dst[2] * keep;
                dst[3] = a + dst[3] * keep;
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, const Brush& brush) {
    // The signed distance in pixels gives exact one-pixel anti-aliasing on every edge.
    float half = 0.5f / _scale;
    Paint(
        Grow(shape.Box(), 1 / _scale), shape, -1, half, -half,
        [&](float d) { return Clamp01(0.5f - d * _scale); }, brush, Mode::Over);
}

void Canvas::Stroke(const Shape& shape, float width, const Brush& brush) {
    // The stroke is centred on the edge, so a width of 4 reaches 2 units to either side and the
    // box grows by as much.
    float band = std::max(width, 0.0f) * 0.5f, half = 0.5f / _scale;
    Paint(
        Grow(shape.Box(), band + 1 / _scale), shape, band, half, -half,
        [&](float t) { return Clamp01(0.5f - t * _scale); }, brush, Mode::Over);
}

void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Color color) {
    Shape moved = shape.Offset(offset);
    // The shadow fades from full at soft inside the edge to nothing at soft outside. At least one
    // pixel of blur keeps that span from being zero. It also fills the area beneath the shape, so
    // it has to be drawn before the shape itself.
    float soft = std::max(blur, 1 / _scale);
    Paint(
        Grow(moved.Box(), soft), moved, -1, soft, -soft,
        [&](float d) { return 1 - SmoothStep(-soft, soft, d); }, color, Mode::Over);
}

void Canvas::Erase(const Shape& shape) {
    float half = 0.5f / _scale;
    // Same coverage as Fill; the colour passed is ignored in Erase mode.
    Paint(
        Grow(shape.Box(), 1 / _scale), shape, -1, half, -half,
        [&](float d) { return Clamp01(0.5f - d * _scale); }, Color::Clear(), Mode::Erase);
}

Color Canvas::PixelAt(int px, int py) const {
    // Rows outside this band read as clear, like points outside the picture.
    if (px < 0 || py < _firstRow || px >= _pixelWidth || py >= _firstRow + _rows) return Color::Clear();
    const float* p = &_pixels[(static_cast<std::size_t>(py - _firstRow) * _pixelWidth + px) * 4];
    if (p[3] <= 0) return Color::Clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Color Canvas::ColorAt(Vec2 p) const {
    // Floor, not a plain cast, sends -0.5 to pixel -1, which is outside, instead of to pixel 0.
    return PixelAt(static_cast<int>(std::floor(p.x * _scale)), static_cast<int>(std::floor(p.y * _scale)));
}

std::vector<std::uint32_t> Canvas::ToRgba() const {
    // Sized for the whole picture even when this canvas holds a band; the other rows stay 0.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(_pixelWidth) * _pixelHeight);
    StoreRows(out.data());
    BleedEdges(out, _pixelWidth, _pixelHeight);
    return out;
}

void Canvas::StoreRows(std::uint32_t* out) const {
    auto byte = [](float v) { return RoundNonNegative(Clamp01(v) * 255); };
    // out points at the start of the whole picture, and the band goes to its own place in it.
    std::uint32_t* row = out + static_cast<std::size_t>(_firstRow) * _pixelWidth;
    for (std::size_t i = 0; i < _pixels.size() / 4; ++i) {
        const float* p = &_pixels[i * 4];
        float a = p[3];
        // Dividing by alpha restores the plain colour, packed with red in the top byte and alpha
        // in the lowest. Red stored as 0.5 at alpha 0.5 becomes 0xFF000080.
        row[i] = a <= 0 ? 0 : byte(p[0] / a) << 24 | byte(p[1] / a) << 16 | byte(p[2] / a) << 8 | byte(a);
    }
}

namespace {

// 1 where a pixel of a row of RGBA, or the pixel either side of it, is painted; else 0.
void MarkNearPainted(const std::uint32_t* pixels, std::vector<std::uint8_t>& near) {
    for (std::size_t x = 0; x < near.size(); ++x) near[x] = (pixels[x] & 0xFF) != 0;
    std::uint8_t left = 0;  // the pixel before, as it was painted
    for (std::size_t x = 0; x < near.size(); ++x) {
        std::uint8_t own = near[x];
        // near[x + 1] still holds its own mark, while near[x - 1] has been widened already, which
        // is why left remembers it.
        near[x] = left | own | (x + 1 < near.size() ? near[x + 1] : 0);
        left = own;
    }
}

// The painted neighbours' colour, weighted by their alpha, for the clear pixel (x, y); false when
// none is painted.
bool BledColour(const std::vector<std::uint32_t>& rgba, int width, int height, int x, int y,
                std::uint32_t& out) {
    float r = 0, g = 0, b = 0, weight = 0;
    for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
            std::uint32_t n = rgba[static_cast<std::size_t>(ny) * width + nx];
            float a = static_cast<float>(n & 0xFF);
            if (a == 0) continue;
            r += a * (n >> 24);
            g += a * ((n >> 16) & 0xFF);
            b += a * ((n >> 8) & 0xFF);
            weight += a;
        }
    }
    if (weight == 0) return false;
    auto channel = [&](float v) { return static_cast<std::uint32_t>(std::lround(v / weight)) & 0xFF; };
    // Alpha is left at 0, so the pixel stays invisible, yet filtering that mixes neighbours finds
    // this colour rather than black.
    out = channel(r) << 24 | channel(g) << 16 | channel(b) << 8;
    return true;
}

}  // namespace

void Canvas::BleedEdges(std::vector<std::uint32_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height) return;
    // Most clear pixels lie far from any painted one: the marks of the rows above, at and below
    // tell so in three reads, where its nine neighbours took nine. In place: a pixel given a colour
    // stays clear, so it adds nothing to its neighbours and leaves the marks as they were.
    std::vector<std::uint8_t> near[3];
    // Three buffers are reused in turn by row number modulo 3; adding 3 keeps row -1 in range.
    // Rows beyond the picture are marked 0.
    auto marks = [&](int y) -> const std::vector<std::uint8_t>& {
        std::vector<std::uint8_t>& row = near[(y + 3) % 3];
        row.assign(static_cast<std::size_t>(width), 0);
        if (y >= 0 && y < height) MarkNearPainted(&rgba[static_cast<std::size_t>(y) * width], row);
        return row;
    };
    marks(-1);
    marks(0);
    for (int y = 0; y < height; ++y) {
        const std::vector<std::uint8_t>& above = near[(y + 2) % 3];
        const std::vector<std::uint8_t>& here = near[y % 3];
        // Overwrites the marks of row y - 2, which are no longer needed; above and here refer to
        // the other two buffers.
        const std::vector<std::uint8_t>& below = marks(y + 1);
        std::uint32_t* row = &rgba[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(x);
            if ((row[i] & 0xFF) != 0 || !(above[i] | here[i] | below[i])) continue;
            std::uint32_t colour = 0;
            if (BledColour(rgba, width, height, x, y, colour)) row[i] = colour;
        }
    }
}

}  // namespace engine
