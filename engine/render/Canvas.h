#pragma once
// A CPU RGBA canvas that the game's art is painted on in code: anti-aliased circles, rings,
// rounded rectangles, polygons, lines and ellipses, filled with a colour or a gradient, stroked,
// or cast as a soft shadow. Sprites painted this way are rebuilt whenever the screen's pixel
// density changes, so they stay sharp on every screen.
//
// Coordinates are the canvas's logical units with the origin at the top-left and y pointing down
// (like an image editor). A canvas of W×H units at scale s has W·s × H·s pixels; painters always
// draw in units and never need to know s.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

// What fills a shape: a solid colour, or a gradient between two colours.
class Brush {
public:
    Brush(Color color) : _kind(Kind::Solid), _from(color), _to(color) {}  // NOLINT: a colour is a brush
    // Colour changes along the line from `from` to `to`; beyond the ends it keeps the end colours.
    static Brush Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    // Colour changes from the centre out to radius; beyond it keeps outerColor.
    static Brush Radial(Vec2 center, float radius, Color innerColor, Color outerColor);

    Color At(Vec2 p) const;
    bool IsSolid() const { return _kind == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Brush(Kind kind, Color from, Color to) : _kind(kind), _from(from), _to(to) {}
    Kind _kind;
    Color _from, _to;
    Vec2 _p0, _p1;
    float _radius = 1;
};

// A closed outline described by its signed distance (negative inside), so that every shape gets
// the same exact anti-aliasing, stroking and shadows.
class Shape {
public:
    static Shape Circle(Vec2 center, float radius);
    static Shape Ellipse(Vec2 center, Vec2 radii);
    // A band between two radii.
    static Shape Ring(Vec2 center, float innerRadius, float outerRadius);
    // radius 0 gives sharp corners; it is clamped to half the shorter side.
    static Shape RoundedRect(Rect rect, float radius);
    // Any simple polygon (convex or not, either winding); inside is decided by the even-odd rule.
    static Shape Polygon(std::vector<Vec2> points);
    // A thick line with round caps: every point within radius of the segment a–b.
    static Shape Capsule(Vec2 a, Vec2 b, float radius);

    // Signed distance in units from p to the outline (negative inside).
    float Distance(Vec2 p) const;
    // True when Distance is the exact distance, so it changes by no more than a point moves: then a
    // painter may step over pixels it knows are outside the shape (or well inside) without asking.
    bool DistanceIsExact() const { return _kind != Kind::Ellipse; }
    // A box that holds the shape.
    Rect Box() const;
    Shape Offset(Vec2 by) const;

private:
    enum class Kind { Circle, Ellipse, Ring, RoundedRect, Polygon, Capsule };
    explicit Shape(Kind kind) : _kind(kind) {}
    Kind _kind;
    Vec2 _p0, _p1;      // centre / corner / segment ends
    float _r0 = 0, _r1 = 0;
    std::vector<Vec2> _points;
};

class Canvas {
public:
    using Painter = std::function<void(Canvas&)>;

    // width × height units; scale is pixels per unit (at least 1/16).
    Canvas(int width, int height, float scale = 1);
    // The same canvas holding only `rows` pixel rows from `firstRow` down: painting elsewhere is
    // clipped away, and PixelAt reads those rows only.
    Canvas(int width, int height, float scale, int firstRow, int rows);

    // What `painter` paints on a width × height canvas at `scale`, as ToRgba gives it. A large
    // picture is painted band by band (the painter runs once per band of `bandRows` rows, 0 for
    // bands of about two megabytes), so its four floats a pixel are never held whole: a wheel
    // 1100 pixels across would hold 20 MB while it paints.
    static std::vector<std::uint32_t> PaintRgba(int width, int height, float scale, const Painter& painter,
                                                int& pixelWidth, int& pixelHeight, int bandRows = 0);
    // The same paint a band at a time, for spreading a large picture over several frames.
    class BandedPaint {
    public:
        BandedPaint(int width, int height, float scale, Painter painter, int bandRows = 0);
        bool Done() const { return _top >= _pixelHeight; }
        void PaintNextBand();
        // The pixels, as PaintRgba gives them, once Done.
        std::vector<std::uint32_t> Take(int& pixelWidth, int& pixelHeight);

    private:
        int _width, _height;
        float _scale;
        Painter _painter;
        int _pixelWidth = 0, _pixelHeight = 0;
        int _bandRows;
        int _top = 0;
        std::vector<std::uint32_t> _out;
    };

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Scale() const { return _scale; }
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }

    // Replaces every pixel (transparent by default).
    void Clear(Color color = Color::Clear());
    // Paints the shape over what is there.
    void Fill(const Shape& shape, const Brush& brush);
    // Paints a band of the given width (units) centred on the outline.
    void Stroke(const Shape& shape, float width, const Brush& brush);
    // A soft copy of the shape moved by offset whose edge fades over blur units; paint it before
    // the shape itself.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Color color);
    // Makes the inside of the shape transparent again (cut-outs).
    void Erase(const Shape& shape);

    // Shorthands for the common cases.
    void FillCircle(Vec2 center, float radius, const Brush& brush) { Fill(Shape::Circle(center, radius), brush); }
    void StrokeCircle(Vec2 center, float radius, float width, const Brush& brush) {
        Stroke(Shape::Circle(center, radius), width, brush);
    }
    void FillRing(Vec2 center, float innerRadius, float outerRadius, const Brush& brush) {
        Fill(Shape::Ring(center, innerRadius, outerRadius), brush);
    }
    void FillRect(Rect rect, const Brush& brush) { Fill(Shape::RoundedRect(rect, 0), brush); }
    void FillRoundedRect(Rect rect, float radius, const Brush& brush) { Fill(Shape::RoundedRect(rect, radius), brush); }
    void StrokeRoundedRect(Rect rect, float radius, float width, const Brush& brush) {
        Stroke(Shape::RoundedRect(rect, radius), width, brush);
    }
    void FillPolygon(std::vector<Vec2> points, const Brush& brush) { Fill(Shape::Polygon(std::move(points)), brush); }
    void DrawLine(Vec2 a, Vec2 b, float width, const Brush& brush) { Fill(Shape::Capsule(a, b, width * 0.5f), brush); }

    // The colour of one pixel (straight, not premultiplied alpha); outside the canvas gives Clear().
    Color PixelAt(int px, int py) const;
    // The colour at a point in units (the pixel that holds it).
    Color ColorAt(Vec2 p) const;
    // Every pixel as 0xRRGGBBAA, row by row from the top, PixelWidth() per row. Transparent
    // pixels next to painted ones carry their neighbours' colour (see BleedEdges).
    std::vector<std::uint32_t> ToRgba() const;

    // Gives every fully transparent pixel that touches a visible one the visible pixels' colour
    // (still transparent), so that filtering a scaled or rotated image never blends in black.
    static void BleedEdges(std::vector<std::uint32_t>& rgba, int width, int height);

private:
    enum class Mode { Over, Erase };
    // This canvas's rows as straight-alpha RGBA into `out`, which holds the whole picture.
    void StoreRows(std::uint32_t* out) const;
    // Paints `shape` over the pixels of `box`. A pixel's coverage is coverage(t), where t is its
    // centre's signed distance to the outline (for a band, halfBand >= 0: the distance from the
    // outline less halfBand), and is 0 where t >= clearFrom and 1 where t <= fullTo.
    template <typename Coverage>
    void Paint(Rect box, const Shape& shape, float halfBand, float clearFrom, float fullTo,
               const Coverage& coverage, const Brush& brush, Mode mode);

    int _width, _height;
    float _scale;
    int _pixelWidth, _pixelHeight;
    int _firstRow, _rows;        // the band of pixel rows held
    std::vector<float> _pixels;  // premultiplied RGBA, 4 floats per pixel, the band's rows
};

}  // namespace engine
