// The two ordinary glasses and the fill-line marks: clear walls with a white rim and a faint
// sheen in front of the liquid, a soft shadow and a faint inside behind it.
#include <cmath>
#include <cstdio>

#include "art/ArtPainters.h"
#include "art/GlassShapes.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"

using engine::Brush;
using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::SpriteLibrary;
using engine::SpriteOptions;
using engine::Vec2;

namespace art {
namespace {

constexpr float MARGIN = 14;  // sprite pixels around the glass for the rim, the flag and the shadow
constexpr float LIP = 6;      // the rim rises this far above the walls
constexpr float SHADOW_DROP = 26;

// Where an ordinary glass lies in its sprite (canvas pixels, y down).
struct GlassFrame {
    float left, right;            // outer faces of the walls
    float innerLeft, innerRight;  // inner faces
    float rim;                    // top of the walls
    float floor;                  // the inner floor's lowest point
    float bottom;                 // underside of the base
    int width, height;

    // The inside of the glass, from above the rim down to the floor's arc (canvas pixels).
    std::vector<Vec2> Inside(const OrdinaryGlass& g, float above) const {
        std::vector<Vec2> points{{innerLeft, rim - above}, {innerRight, rim - above}};
        std::vector<Vec2> arc = g.Floor(16);
        for (auto it = arc.rbegin(); it != arc.rend(); ++it)
            points.push_back({innerLeft + Px(it->x + g.innerWidth * 0.5f), floor - Px(it->y)});
        return points;
    }

    explicit GlassFrame(const OrdinaryGlass& g) {
        left = MARGIN;
        innerLeft = left + Px(g.wall);
        innerRight = innerLeft + Px(g.innerWidth);
        right = innerRight + Px(g.wall);
        rim = MARGIN + LIP;
        floor = rim + Px(g.innerHeight);
        bottom = floor + Px(g.base);
        width = static_cast<int>(std::ceil(right + MARGIN));
        height = static_cast<int>(std::ceil(bottom + MARGIN + SHADOW_DROP));
    }
    // The pivot at the middle of the inner floor, its lowest point.
    SpriteOptions Options() const {
        return {{0.5f, 1 - floor / static_cast<float>(height)}, ArtName::ART_PIXELS_PER_UNIT};
    }
};

void PaintGlassFront(Canvas& c, const OrdinaryGlass& g) {
    GlassFrame f(g);
    const float wall = Px(g.wall), corner = Px(0.22f);
    // Both outlines reach above the rim, so only their bottom corners stay round once the top is cut.
    Shape outer = Shape::RoundedRect({f.left, f.rim - corner, f.right - f.left, f.bottom - f.rim + corner}, corner);
    Shape inner = Shape::Polygon(f.Inside(g, corner));
    // The clear walls: a band of frosted white with crisp edges, white outside, softer inside.
    c.Fill(outer, WHITE.WithAlpha(0.42f));
    c.Erase(inner);
    c.Stroke(outer, 3, WHITE.WithAlpha(0.95f));
    c.Stroke(inner, 2, WHITE.WithAlpha(0.55f));
    c.Erase(Shape::RoundedRect({0, 0, static_cast<float>(f.width), f.rim}, 0));
    // The white rim on both walls.
    for (float x : {f.left + wall * 0.5f, f.innerRight + wall * 0.5f})
        c.Fill(Shape::Capsule({x, f.rim}, {x, f.rim + 4}, wall * 0.5f + 3), WHITE);
    // The base's highlight.
    c.DrawLine({f.innerLeft + 10, f.floor + Px(g.base) * 0.45f}, {f.innerRight - 10, f.floor + Px(g.base) * 0.45f}, 3,
               WHITE.WithAlpha(0.7f));
    // A faint sheen down the left of the glass, fading towards the floor.
    float top = f.rim + Px(0.22f), low = f.floor - Px(0.3f);
    float x = f.innerLeft + Px(0.13f);
    c.Fill(Shape::Capsule({x, top}, {x, low}, Px(0.045f)),
           Brush::Linear({x, top}, WHITE.WithAlpha(0.5f), {x, low}, WHITE.WithAlpha(0.04f)));
    c.FillCircle({x, top - Px(0.12f)}, Px(0.035f), WHITE.WithAlpha(0.5f));
    float x2 = f.innerRight - Px(0.1f);
    c.Fill(Shape::Capsule({x2, top + Px(0.3f)}, {x2, top + Px(0.75f)}, Px(0.025f)), WHITE.WithAlpha(0.22f));
    // Short ticks on the right wall at every fill line.
    for (float h : g.lines) {
        float y = f.floor - Px(h);
        c.DrawLine({f.innerRight - 6, y}, {f.right + 2, y}, 3, WHITE.WithAlpha(0.85f));
    }
}

void PaintGlassBack(Canvas& c, const OrdinaryGlass& g) {
    GlassFrame f(g);
    // The soft shadow on the table, then the faint inside of the glass.
    c.Shadow(Shape::Ellipse({(f.left + f.right) * 0.5f, f.bottom + 6}, {(f.right - f.left) * 0.55f, 14}), {0, 4}, 14,
             SHADOW);
    c.Fill(Shape::Polygon(f.Inside(g, 0)), WHITE.WithAlpha(0.12f));
}

// The active fill line: bold white dashes with a dark edge across the glass, a flag on the right.
constexpr float LINE_HEIGHT = 44;
constexpr float FLAG_WIDTH = 40;

void PaintLineMark(Canvas& c, float widthPixels) {
    const float y = LINE_HEIGHT * 0.5f, left = 8, right = left + widthPixels;
    const float dash = 18, gap = 10;
    for (float x = left; x < right; x += dash + gap) {
        float end = std::fmin(x + dash, right);
        c.Fill(Shape::Capsule({x + 3, y}, {end - 3, y}, 5.5f), INK.WithAlpha(0.45f));
        c.Fill(Shape::Capsule({x + 3, y}, {end - 3, y}, 3.5f), WHITE);
    }
    // The flag on its pole, just outside the glass.
    float pole = right + 12;
    c.DrawLine({pole, y + 10}, {pole, y - 18}, 3, INK.WithAlpha(0.75f));
    c.Shadow(Shape::Polygon({{pole, y - 19}, {pole + 24, y - 12}, {pole, y - 4}}), {0, 2}, 3, SHADOW);
    c.FillPolygon({{pole, y - 19}, {pole + 24, y - 12}, {pole, y - 4}}, AMBER);
}

}  // namespace

void RegisterGlassArt() {
    for (int i = 0; i < GlassShapes::ORDINARY_COUNT; ++i) {
        const OrdinaryGlass& g = GlassShapes::Ordinary(i);
        GlassFrame f(g);
        SpriteLibrary::RegisterPainted(ArtName::GlassFront(i), f.width, f.height,
                                       [&g](Canvas& c) { PaintGlassFront(c, g); }, f.Options());
        SpriteLibrary::RegisterPainted(ArtName::GlassBack(i), f.width, f.height,
                                       [&g](Canvas& c) { PaintGlassBack(c, g); }, f.Options());
    }
    // Line marks for every width a line can have: the ordinary glasses' and each picture line's.
    std::vector<float> widths{GlassShapes::Ordinary(0).innerWidth, GlassShapes::Ordinary(1).innerWidth};
    for (int order = 1; order <= GlassShapes::PICTURE_COUNT; ++order) {
        const PictureGlass& p = GlassShapes::Picture(order);
        for (float h : p.lines) {
            auto spans = GlassShapes::Spans(p, h);
            if (!spans.empty()) widths.push_back(spans.back().second - spans.front().first);
        }
    }
    for (float w : widths) {
        float px = Px(w);
        int width = static_cast<int>(std::ceil(8 + px + FLAG_WIDTH));
        SpriteOptions options{{(8 + px * 0.5f) / static_cast<float>(width), 0.5f}, ArtName::ART_PIXELS_PER_UNIT};
        SpriteLibrary::RegisterPainted(ArtName::LineMark(w), width, static_cast<int>(LINE_HEIGHT),
                                       [px](Canvas& c) { PaintLineMark(c, px); }, options);
    }
}

}  // namespace art
