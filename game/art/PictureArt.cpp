// The twelve picture-shaped glasses of the collection levels and their pictures: the glass is
// drawn like the ordinary ones (clear walls, white rim, a faint sheen, its open mouth only hinted),
// the picture is the same shape painted in flat bright colours, revealed when the level is cleared.
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/ArtPainters.h"
#include "art/GlassShapes.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"

using engine::Brush;
using engine::Canvas;
using engine::Color;
using engine::Shape;
using engine::SpriteLibrary;
using engine::SpriteOptions;
using engine::Vec2;

namespace art {
namespace {

// Canvas pixels left free on each side of the glass's extent. The walls are stroked outside the
// outline and the shadows spread past it, so both need this room.
constexpr float MARGIN = 26;

// Where a picture glass lies in its sprite: glass units to canvas pixels (y down).
struct PictureFrame {
    // Lower left and upper right corners of the glass's extent, in glass units with y up.
    Vec2 lo, hi;
    int width, height;

    // The extra 20 pixels of height end up below the glass, because the mapping adds only MARGIN
    // above it. The shadows are all offset downwards and need that space.
    explicit PictureFrame(const PictureGlass& g) {
        auto [a, b] = GlassShapes::Extent(g);
        lo = a;
        hi = b;
        width = static_cast<int>(std::ceil(Px(hi.x - lo.x) + 2 * MARGIN));
        height = static_cast<int>(std::ceil(Px(hi.y - lo.y) + 2 * MARGIN + 20));
    }
    // The flip is taken from hi.y, so the highest point lands at pixel row 26. With lo.x = -1.5
    // and hi.y = 2.5, the point (-1.5, 2.5) maps to (26, 26), and y = 0 lies Px(2.5) further down.
    Vec2 operator()(Vec2 p) const { return {MARGIN + Px(p.x - lo.x), MARGIN + Px(hi.y - p.y)}; }
    // For lengths such as radii and line widths, which take neither the margin nor the flip.
    // Positions go through the call operator instead.
    float Size(float units) const { return Px(units); }
    std::vector<Vec2> Map(const std::vector<Vec2>& points) const {
        std::vector<Vec2> out;
        out.reserve(points.size());
        for (Vec2 p : points) out.push_back((*this)(p));
        return out;
    }
    // The pivot at the glass's origin (the middle of its lowest point).
    SpriteOptions Options() const {
        // The pivot is a fraction of the sprite counted from its bottom, while canvas rows count
        // from the top, hence the 1 - y. An origin at row 300 of 400 gives 0.25.
        Vec2 o = (*this)({0, 0});
        return {{o.x / static_cast<float>(width), 1 - o.y / static_cast<float>(height)}, ArtName::ART_PIXELS_PER_UNIT};
    }
};

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Moves each channel the fraction k of its way to 1: 0.36 with k = 0.5 becomes 0.36 + 0.64 * 0.5 =
// 0.68. Alpha is kept.
Color Tint(const Color& c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

// The layer with the ground shadow and the faint body of the glass. It uses the same frame as the
// front layer, so the two line up when drawn at one position.
void PaintPictureBack(Canvas& c, const PictureGlass& g) {
    PictureFrame f(g);
    Shape outline = Shape::Polygon(f.Map(g.outline));
    Vec2 foot = f({0, 0});
    float half = f.Size((f.hi.x - f.lo.x) * 0.42f);
    // Before its blur the shadow reaches 8 + 4 + 13 = 25 pixels below the foot. The frame leaves
    // at least 26 + 20 = 46 below the lowest point, so larger numbers here may need a taller
    // frame.
    c.Shadow(Shape::Ellipse({foot.x, foot.y + 8}, {half, 13}), {0, 4}, 14, SHADOW);
    c.Fill(outline, WHITE.WithAlpha(0.12f));
}

// The order of the steps matters, as two of them erase: first the inside of the outline, then the
// mouth. Whatever has to stay visible in those places is drawn after them.
void PaintPictureFront(Canvas& c, const PictureGlass& g) {
    PictureFrame f(g);
    const float wall = f.Size(GlassShapes::PICTURE_WALL);
    Shape shape = Shape::Polygon(f.Map(g.outline));
    // The walls lie outside the outline: a band twice as wide, its inner half cut away again.
    c.Stroke(shape, wall * 2, WHITE.WithAlpha(0.45f));
    // This empties the whole inside, not just the inner half of the band, so the sheen and the
    // bead must come later.
    c.Erase(shape);
    // Drawn after the erase, which would otherwise remove the inner half of this thin line too.
    c.Stroke(shape, 2.5f, WHITE.WithAlpha(0.6f));
    // The mouth: the walls end there, so its stretch is only hinted at with a faint line.
    std::vector<Vec2> vessel = f.Map(GlassShapes::Vessel(g));
    // A polyline of n points, walked below as n - 1 segments. Writing the test as i + 1 < size()
    // keeps an empty list from wrapping the unsigned size.
    std::vector<Vec2> mouth = f.Map(GlassShapes::Mouth(g));
    // The eraser is wider than the wall, so no edge of the band is left over. All segments are
    // erased before any is drawn: in a single loop, the round end of the next capsule would bite
    // into the line just painted.
    for (std::size_t i = 0; i + 1 < mouth.size(); ++i) c.Erase(Shape::Capsule(mouth[i], mouth[i + 1], wall * 1.3f));
    for (std::size_t i = 0; i + 1 < mouth.size(); ++i) c.DrawLine(mouth[i], mouth[i + 1], 2, WHITE.WithAlpha(0.3f));
    // The rim at both ends of the mouth.
    c.FillCircle(vessel.front(), wall * 0.75f, WHITE);
    // The vessel's first and last points serve as the two ends of the mouth, so the list must not
    // be empty and its order counts.
    c.FillCircle(vessel.back(), wall * 0.75f, WHITE);
    // A faint sheen down the left inside.
    auto [lo, hi] = GlassShapes::Extent(g);
    // The sheen runs from 62 % down to 34 % of the glass's height. For an extent from 0 to 2.5
    // that is from 1.55 to 0.85.
    float y1 = lo.y + (hi.y - lo.y) * 0.62f, y2 = lo.y + (hi.y - lo.y) * 0.34f;
    // The first span at each height supplies the left inner edge, so the sheen follows a slanting
    // or curved side instead of hanging straight down.
    auto s1 = GlassShapes::Spans(g, y1), s2 = GlassShapes::Spans(g, y2);
    // Without a span at either height there is no edge to follow, and front() on an empty list
    // would be undefined, so the sheen is left out.
    if (!s1.empty() && !s2.empty()) {
        Vec2 a = f({s1.front().first + 0.2f, y1}), b = f({s2.front().first + 0.2f, y2});
        c.Fill(Shape::Capsule(a, b, f.Size(0.04f)), Brush::Linear(a, WHITE.WithAlpha(0.45f), b, WHITE.WithAlpha(0.05f)));
    }
    // A bead inside the glass is solid frosted glass.
    if (g.island) {
        // The bead lies inside the outline, so painting it before the erase above would lose it.
        Vec2 center = f(g.island->center);
        float r = f.Size(g.island->radius);
        c.Shadow(Shape::Circle(center, r), {0, 5}, 10, SHADOW);
        c.FillCircle(center, r, Color{0.93f, 0.95f, 1.0f, 0.9f});
        c.StrokeCircle(center, r, 3, WHITE);
        // A slanted glint on the upper left. For r = 40 it goes from 20 left and 12 above the
        // centre to 8 left and about 25 above.
        c.Fill(Shape::Capsule({center.x - r * 0.5f, center.y - r * 0.3f}, {center.x - r * 0.2f, center.y - r * 0.62f},
                              r * 0.09f),
               WHITE);
    }
}

// ---------------------------------------------------------------- the pictures

using Detail = std::function<void(Canvas&, const PictureFrame&)>;

// Takes its place and size in glass units and converts them once. The offsets after that are
// canvas pixels, where a smaller y is higher: a slanted stroke, then a dot further along the same
// slant.
void Highlight(Canvas& c, const PictureFrame& f, Vec2 at, float size) {
    Vec2 p = f(at);
    float s = f.Size(size);
    c.Fill(Shape::Capsule({p.x, p.y + s * 0.6f}, {p.x + s * 0.55f, p.y - s * 0.2f}, s * 0.16f), WHITE.WithAlpha(0.85f));
    c.FillCircle({p.x + s * 0.85f, p.y - s * 0.5f}, s * 0.13f, WHITE.WithAlpha(0.85f));
}

// Unlike Highlight, this expects canvas pixels, so callers convert both the point and the radius.
// The offsets are not mirrored: both eyes of a face look the same way. The pupil stays inside the
// white, reaching about 0.22 + 0.6 = 0.82 of r.
void Eye(Canvas& c, Vec2 p, float r) {
    c.FillCircle(p, r, WHITE);
    c.FillCircle({p.x + r * 0.2f, p.y + r * 0.1f}, r * 0.6f, INK);
    c.FillCircle({p.x + r * 0.42f, p.y - r * 0.2f}, r * 0.2f, WHITE);
}

// The base colour of a picture and the painter for what goes on top. The colour is also the source
// of both outline tones in PaintPictureMask.
struct Picture {
    Color fill;
    Detail detail;
};

// Picks the picture by exact name; a name that matches none of the tests gets the moon. The
// details use glass units with y up from the glass's origin. No clip is set, so their coordinates
// alone decide whether they stay within the outline.
Picture PictureFor(const std::string& name) {
    if (name == "heart") return {{1.0f, 0.36f, 0.47f, 1}, [](Canvas& c, const PictureFrame& f) { Highlight(c, f, {-0.8f, 1.9f}, 0.5f); }};
    if (name == "star")
        return {{1.0f, 0.81f, 0.22f, 1}, [](Canvas& c, const PictureFrame& f) {
                    Eye(c, f({-0.3f, 1.5f}), f.Size(0.11f));
                    Eye(c, f({0.3f, 1.5f}), f.Size(0.11f));
                    c.Fill(Shape::Capsule(f({-0.16f, 1.2f}), f({0.16f, 1.2f}), f.Size(0.05f)), Color{0.85f, 0.45f, 0.2f, 1});
                }};
    if (name == "circle")
        return {{0.29f, 0.7f, 1.0f, 1}, [](Canvas& c, const PictureFrame& f) {
                    // A beach ball: two bands and a highlight.
                    c.Fill(Shape::Ellipse(f({0, 1.25f}), {f.Size(1.25f), f.Size(0.42f)}), Color{1.0f, 0.85f, 0.3f, 1});
                    // The same ellipse with its radii swapped, crossing the first band at right
                    // angles. It covers that band where they meet, and the white disc then covers
                    // the middle of the crossing.
                    c.Fill(Shape::Ellipse(f({0, 1.25f}), {f.Size(0.42f), f.Size(1.25f)}), Color{1.0f, 0.42f, 0.45f, 1});
                    c.FillCircle(f({0, 1.25f}), f.Size(0.28f), WHITE);
                    Highlight(c, f, {-0.75f, 1.75f}, 0.45f);
                }};
    if (name == "apple")
        return {{0.95f, 0.27f, 0.3f, 1}, [](Canvas& c, const PictureFrame& f) {
                    c.Fill(Shape::Capsule(f({0, 2.1f}), f({0.12f, 2.6f}), f.Size(0.07f)), Color{0.5f, 0.32f, 0.2f, 1});
                    // The leaf's left tip is at 0.42 - 0.3 = 0.12, the x of the stem's upper end,
                    // so the two touch. Move them together.
                    c.Fill(Shape::Ellipse(f({0.42f, 2.5f}), {f.Size(0.3f), f.Size(0.14f)}), Color{0.38f, 0.8f, 0.36f, 1});
                    Highlight(c, f, {-0.75f, 1.7f}, 0.45f);
                }};
    if (name == "fish")
        return {{1.0f, 0.58f, 0.25f, 1}, [](Canvas& c, const PictureFrame& f) {
                    c.Fill(Shape::Polygon(f.Map({{-1.05f, 1.2f}, {-1.5f, 1.75f}, {-1.32f, 0.95f}, {-1.5f, 0.15f}, {-1.05f, 0.7f}})),
                           Color{0.95f, 0.44f, 0.2f, 1});
                    // Rings of radius 0.3 set 0.35 apart overlap by 0.25, which makes them read as
                    // scales.
                    for (float x : {-0.45f, -0.1f, 0.25f})
                        c.Stroke(Shape::Circle(f({x, 0.95f}), f.Size(0.3f)), 3, Color{1, 0.75f, 0.5f, 1});
                    Eye(c, f({0.85f, 1.15f}), f.Size(0.13f));
                    c.Fill(Shape::Polygon(f.Map({{-0.1f, 1.85f}, {0.35f, 1.9f}, {0.3f, 1.55f}})), Color{0.95f, 0.44f, 0.2f, 1});
                }};
    if (name == "drop") return {{0.24f, 0.62f, 1.0f, 1}, [](Canvas& c, const PictureFrame& f) { Highlight(c, f, {-0.7f, 1.0f}, 0.5f); }};
    if (name == "cat")
        return {{0.98f, 0.7f, 0.35f, 1}, [](Canvas& c, const PictureFrame& f) {
                    // Each x is multiplied by s, so one set of numbers paints the left side and
                    // then the right.
                    for (float s : {-1.0f, 1.0f}) {
                        c.FillPolygon(f.Map({{s * 0.62f, 1.75f}, {s * 0.95f, 2.45f}, {s * 1.02f, 1.55f}}), Color{1, 0.62f, 0.68f, 1});
                        Eye(c, f({s * 0.42f, 1.05f}), f.Size(0.16f));
                        // Doubling dy at the outer end fans the whiskers out: they start at
                        // heights 0.64 and 0.78 and end at 0.62 and 0.90.
                        for (float dy : {-0.08f, 0.06f})
                            c.DrawLine(f({s * 0.55f, 0.72f + dy}), f({s * 1.15f, 0.78f + dy * 2}), 3, INK.WithAlpha(0.6f));
                    }
                    c.FillPolygon(f.Map({{-0.1f, 0.82f}, {0.1f, 0.82f}, {0, 0.7f}}), Color{0.95f, 0.4f, 0.5f, 1});
                    for (float dx : {-0.35f, 0.0f, 0.35f})
                        c.Fill(Shape::Capsule(f({dx, 1.85f}), f({dx, 1.6f}), f.Size(0.05f)), Color{0.9f, 0.55f, 0.25f, 1});
                }};
    if (name == "house")
        return {{1.0f, 0.93f, 0.78f, 1}, [](Canvas& c, const PictureFrame& f) {
                    c.FillPolygon(f.Map({{0, 2.55f}, {-1.35f, 1.35f}, {1.35f, 1.35f}}), Color{0.93f, 0.36f, 0.34f, 1});
                    // The chimney's slanted foot follows the roof, which falls 1.2 over 1.35:
                    // about 2.09 at x = 0.52 and 1.86 at x = 0.78. A change to the roof's slope
                    // has to be made here too.
                    c.FillPolygon(f.Map({{0.52f, 2.08f}, {0.52f, 2.25f}, {0.78f, 2.25f}, {0.78f, 1.85f}}), Color{0.7f, 0.3f, 0.3f, 1});
                    // The rectangle starts at its top left corner and extends downwards, so a top
                    // at 0.85 with a height of 0.85 puts the door's foot at the glass's origin.
                    c.FillRoundedRect({f({-0.3f, 0.85f}).x, f({0, 0.85f}).y, f.Size(0.6f), f.Size(0.85f)}, f.Size(0.12f),
                                      Color{0.62f, 0.4f, 0.28f, 1});
                    c.FillCircle(f({0.17f, 0.42f}), f.Size(0.05f), AMBER);
                    // These are left edges, not centres: the windows cover -0.78 to -0.46 and 0.48
                    // to 0.80.
                    for (float x : {-0.78f, 0.48f})
                        c.FillRoundedRect({f({x, 1.1f}).x, f({0, 1.1f}).y, f.Size(0.32f), f.Size(0.32f)}, f.Size(0.05f),
                                          Color{0.55f, 0.82f, 1.0f, 1});
                }};
    if (name == "bell")
        return {{1.0f, 0.79f, 0.25f, 1}, [](Canvas& c, const PictureFrame& f) {
                    c.Fill(Shape::RoundedRect({f({-1.3f, 0.42f}).x, f({0, 0.42f}).y, f.Size(2.6f), f.Size(0.16f)}, f.Size(0.08f)),
                           Color{0.93f, 0.6f, 0.16f, 1});
                    // The clapper reaches 0.18 units below the glass's origin, into the free space
                    // under it.
                    c.FillCircle(f({0, 0.02f}), f.Size(0.2f), Color{0.85f, 0.5f, 0.15f, 1});
                    Highlight(c, f, {-0.62f, 1.6f}, 0.45f);
                }};
    if (name == "flower")
        return {{1.0f, 0.55f, 0.75f, 1}, [](Canvas& c, const PictureFrame& f) {
                    c.FillCircle(f({0, 1.38f}), f.Size(0.45f), Color{1.0f, 0.84f, 0.3f, 1});
                    c.StrokeCircle(f({0, 1.38f}), f.Size(0.45f), 4, Color{0.96f, 0.66f, 0.2f, 1});
                    Highlight(c, f, {-0.22f, 1.52f}, 0.25f);
                }};
    if (name == "cloud")
        return {{0.9f, 0.96f, 1.0f, 1}, [](Canvas& c, const PictureFrame& f) {
                    Eye(c, f({-0.35f, 0.75f}), f.Size(0.1f));
                    Eye(c, f({0.35f, 0.75f}), f.Size(0.1f));
                    for (float s : {-1.0f, 1.0f}) c.FillCircle(f({s * 0.62f, 0.55f}), f.Size(0.1f), Color{1, 0.7f, 0.78f, 1});
                    Highlight(c, f, {-0.95f, 1.0f}, 0.35f);
                }};
    // The moon: a crescent cut from the disc by a second disc up and to the right.
    return {{1.0f, 0.86f, 0.35f, 1}, [](Canvas& c, const PictureFrame& f) {
                // The erase removes the fill and any shadow beneath it, so it has to come before
                // the craters.
                c.Erase(Shape::Circle(f({0.42f, 1.62f}), f.Size(1.02f)));
                // The craters stay clear of the cut: the first is about 1.30 from its centre, and
                // less its own radius of 0.14 that is still more than 1.02.
                for (auto [x, y, r] : {std::tuple{-0.72f, 1.0f, 0.14f}, {-0.35f, 0.45f, 0.1f}, {-0.9f, 1.55f, 0.08f}})
                    c.FillCircle(f({x, y}), f.Size(r), Color{0.96f, 0.74f, 0.25f, 1});
            }};
}

// The details go on before the outlines, so the edge stays unbroken where a detail touches it.
void PaintPictureMask(Canvas& c, const PictureGlass& g) {
    PictureFrame f(g);
    Picture picture = PictureFor(g.name);
    Shape shape = Shape::Polygon(f.Map(g.outline));
    c.Shadow(shape, {0, 6}, 12, SHADOW);
    c.Fill(shape, picture.fill);
    picture.detail(c, f);
    // The narrower light line runs along the middle of this one, leaving about 1.5 pixels of the
    // dark tone on either side.
    c.Stroke(shape, 5, Shade(picture.fill, 0.78f));
    c.Stroke(shape, 2, Tint(picture.fill, 0.5f));
}

}  // namespace

// Orders count from 1 up to and including PICTURE_COUNT. The three sprites of a glass share one
// size and pivot, so they can be placed at the same position without offsets.
void RegisterPictureArt() {
    for (int order = 1; order <= GlassShapes::PICTURE_COUNT; ++order) {
        // The painters keep a reference to this glass, so the object must live for as long as they
        // may be run. A copy local to the loop would leave them dangling.
        const PictureGlass& g = GlassShapes::Picture(order);
        // Used only for the size and the pivot. Each painter builds its own frame from the same
        // glass, which keeps the drawing and the registered size in step.
        PictureFrame f(g);
        SpriteLibrary::RegisterPainted(ArtName::PictureFront(order), f.width, f.height,
                                       [&g](Canvas& c) { PaintPictureFront(c, g); }, f.Options());
        SpriteLibrary::RegisterPainted(ArtName::PictureBack(order), f.width, f.height,
                                       [&g](Canvas& c) { PaintPictureBack(c, g); }, f.Options());
        SpriteLibrary::RegisterPainted(ArtName::PictureMask(order), f.width, f.height,
                                       [&g](Canvas& c) { PaintPictureMask(c, g); }, f.Options());
    }
}

}  // namespace art
