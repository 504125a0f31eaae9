// The furniture of the level: containers and their gates, the round release buttons, the press
// bar, the third-colour pipe, the table under the glass, soft background lights and the gems in play.
#include <cmath>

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

constexpr float PPU = ArtName::ART_PIXELS_PER_UNIT;
const Color FROST = WHITE.WithAlpha(0.42f);
const Color PLATE{0.36f, 0.38f, 0.47f, 1};

// ---------------------------------------------------------------- container

constexpr float CONTAINER_MARGIN = 16;

struct ContainerFrame {
    ContainerShape s = GlassShapes::Container();
    int width, height;
    ContainerFrame() {
        width = static_cast<int>(std::ceil(Px(s.innerWidth + 2 * s.wall) + 2 * CONTAINER_MARGIN));
        height = static_cast<int>(std::ceil(Px(s.height + s.wall) + 2 * CONTAINER_MARGIN + 10));
    }
    // Container units (origin at the gate's top middle, y up) to canvas pixels.
    Vec2 operator()(Vec2 p) const {
        return {CONTAINER_MARGIN + Px(p.x - (s.OuterX() - s.wall)), CONTAINER_MARGIN + 10 + Px(s.height - p.y)};
    }
    SpriteOptions Options() const {
        Vec2 o = (*this)({0, 0});
        return {{o.x / static_cast<float>(width), 1 - o.y / static_cast<float>(height)}, PPU};
    }
};

void PaintContainer(Canvas& c) {
    ContainerFrame f;
    const ContainerShape& s = f.s;
    const float w = s.wall;
    // The inside: top corners, inner wall down to the gate, the gate, the sloping floor.
    std::vector<Vec2> inside{f({s.OuterX(), s.height}), f({s.InnerX(), s.height}), f({s.InnerX(), 0}),
                             f({-s.gateWidth * 0.5f, 0}), f({s.OuterX(), s.slopeRise})};
    std::vector<Vec2> outside{f({s.OuterX() - w, s.height}), f({s.InnerX() + w, s.height}), f({s.InnerX() + w, -w}),
                              f({-s.gateWidth * 0.5f, -w}), f({s.OuterX() - w, s.slopeRise - w * 0.6f})};
    c.Shadow(Shape::Polygon(outside), {0, 8}, 12, SHADOW);
    c.Fill(Shape::Polygon(outside), FROST);
    c.Erase(Shape::Polygon(inside));
    c.Fill(Shape::Polygon(inside), WHITE.WithAlpha(0.12f));
    c.Stroke(Shape::Polygon(outside), 3, WHITE.WithAlpha(0.95f));
    c.Stroke(Shape::Polygon(inside), 2, WHITE.WithAlpha(0.5f));
    // The gate's opening is left to the gate's own sprite.
    c.Erase(Shape::RoundedRect({f({-s.gateWidth * 0.5f, 0}).x, f({0, 0}).y - 2, Px(s.gateWidth), Px(w) + 6}, 0));
    // A faint sheen down the outer wall.
    Vec2 a = f({s.OuterX() + 0.14f, s.height - 0.2f}), b = f({s.OuterX() + 0.14f, s.slopeRise + 0.15f});
    c.Fill(Shape::Capsule(a, b, Px(0.035f)), Brush::Linear(a, WHITE.WithAlpha(0.5f), b, WHITE.WithAlpha(0.05f)));
}

// The parts tinted with the container's colour: the rims on the walls and a collar round the spout.
void PaintContainerTint(Canvas& c) {
    ContainerFrame f;
    const ContainerShape& s = f.s;
    const float w = Px(s.wall);
    for (float x : {s.OuterX() - s.wall * 0.5f, s.InnerX() + s.wall * 0.5f}) {
        Vec2 top = f({x, s.height});
        c.Fill(Shape::RoundedRect({top.x - w * 0.5f - 5, top.y - 8, w + 10, 30}, 9), WHITE);
    }
    // A band across the top of the jar, as on a label.
    Vec2 l = f({s.OuterX(), s.height - 0.32f}), r = f({s.InnerX(), s.height - 0.32f});
    c.Fill(Shape::RoundedRect({l.x - w, l.y, r.x - l.x + 2 * w, 12}, 6), WHITE.WithAlpha(0.9f));
    Vec2 spout = f({s.InnerX() + s.wall * 0.5f, 0.16f});
    c.Fill(Shape::RoundedRect({spout.x - w * 0.5f - 4, spout.y - 12, w + 8, 40}, 8), WHITE);
}

// ---------------------------------------------------------------- gates

struct GateFrame {
    ContainerShape s = GlassShapes::Container();
    int width = static_cast<int>(std::ceil(Px(2 * s.gateWidth + 0.3f)));
    int height = static_cast<int>(std::ceil(Px(s.gateThickness) + 28));
    // The pivot at the middle of the closed gate, which lies right of centre in the sprite, so the
    // open gate can slide under the floor (to the left).
    Vec2 Center() const { return {static_cast<float>(width) - Px(s.gateWidth * 0.5f + 0.1f), height * 0.5f}; }
    SpriteOptions Options() const {
        return {{Center().x / static_cast<float>(width), 1 - Center().y / static_cast<float>(height)}, PPU};
    }
};

void PaintGate(Canvas& c, bool open) {
    GateFrame f;
    float w = Px(f.s.gateWidth + 0.06f), h = Px(f.s.gateThickness);
    Vec2 center = f.Center();
    if (open) center.x -= Px(f.s.gateWidth * 0.85f);
    Rect plate{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    c.Shadow(Shape::RoundedRect(plate, h * 0.45f), {0, 4}, 6, SHADOW);
    c.FillRoundedRect(plate, h * 0.45f, PLATE);
    c.DrawLine({plate.x + h * 0.5f, plate.y + h * 0.32f}, {plate.XMax() - h * 0.5f, plate.y + h * 0.32f}, 3,
               WHITE.WithAlpha(0.45f));
    // A grip at the outer end, so the plate reads as something that slides.
    c.FillCircle({plate.x + h * 0.55f, center.y}, h * 0.18f, WHITE.WithAlpha(0.7f));
}

// ---------------------------------------------------------------- release buttons

constexpr float BUTTON_DIAMETER = 1.3f;
constexpr float BUTTON_CANVAS = BUTTON_DIAMETER + 0.16f;
constexpr float PRESS_DEPTH = 0.055f;  // how far the face sinks when held

// White where the button shows its colour, grey where it shows a darker shade of it.
void PaintReleaseButton(Canvas& c, bool pressed) {
    float size = Px(BUTTON_CANVAS), r = Px(BUTTON_DIAMETER * 0.5f);
    Vec2 center{size * 0.5f, size * 0.5f - Px(0.03f)};
    float side = Px(pressed ? 0.02f : 0.07f);
    float face = pressed ? r * 0.97f : r;
    c.Shadow(Shape::Circle({center.x, center.y + side}, r), {0, pressed ? 3.0f : 8.0f}, pressed ? 6.0f : 12.0f, SHADOW);
    c.FillCircle({center.x, center.y + side}, r, Color{0.68f, 0.68f, 0.7f, 1});
    Vec2 top{center.x, center.y + (pressed ? Px(PRESS_DEPTH) - side : 0)};
    c.FillCircle(top, face, WHITE);
    c.StrokeCircle(top, face * 0.86f, 3, Color{0.9f, 0.9f, 0.92f, 1});
}

// The untinted glyph over the face: a white drop above a little downward chevron. It stays put
// while the face sinks (the button only swaps its face), so it sits halfway between the two.
void PaintReleaseIcon(Canvas& c) {
    float size = Px(BUTTON_CANVAS);
    Vec2 center{size * 0.5f, size * 0.5f - Px(0.03f) + Px(PRESS_DEPTH) * 0.5f};
    float h = Px(0.5f);
    auto drop = DropGlyph({center.x, center.y - Px(0.06f)}, h);
    c.Shadow(Shape::Polygon(drop), {0, 3}, 4, INK.WithAlpha(0.25f));
    c.FillPolygon(drop, WHITE);
    float y = center.y + h * 0.5f + Px(0.02f);
    c.DrawLine({center.x - Px(0.1f), y}, {center.x, y + Px(0.07f)}, 9, WHITE);
    c.DrawLine({center.x, y + Px(0.07f)}, {center.x + Px(0.1f), y}, 9, WHITE);
    // A highlight on the face's upper left, lighter than the colour can be.
    float r = Px(BUTTON_DIAMETER * 0.5f);
    c.Fill(Shape::Capsule({center.x - r * 0.62f, center.y - r * 0.1f}, {center.x - r * 0.3f, center.y - r * 0.55f}, r * 0.07f),
           WHITE.WithAlpha(0.55f));
}

void PaintReleaseHalo(Canvas& c) {
    float size = Px(BUTTON_CANVAS + 0.3f);
    Vec2 center{size * 0.5f, size * 0.5f - Px(0.03f) + Px(PRESS_DEPTH) * 0.5f};
    float r = Px(BUTTON_DIAMETER * 0.5f + 0.07f);
    c.FillRing(center, r, r + Px(0.05f), WHITE.WithAlpha(0.8f));
    c.FillRing(center, r + Px(0.05f), r + Px(0.1f), WHITE.WithAlpha(0.3f));
}

// ---------------------------------------------------------------- press bar, pipe, table, lights

constexpr float PRESS_BAR_WIDTH = 1.0f, PRESS_BAR_HEIGHT = 0.12f;

void PaintPressBar(Canvas& c) {
    Rect bar{6, 6, Px(PRESS_BAR_WIDTH), Px(PRESS_BAR_HEIGHT)};
    float r = bar.height * 0.5f;
    c.FillRoundedRect(bar, r, WHITE.WithAlpha(0.5f));
    c.StrokeRoundedRect(bar, r, 3, WHITE.WithAlpha(0.95f));
    c.DrawLine({bar.x + r * 1.4f, bar.y + r * 0.7f}, {bar.XMax() - r * 3, bar.y + r * 0.7f}, 3, WHITE.WithAlpha(0.8f));
}

constexpr float PIPE_WIDTH = 0.3f, PIPE_LENGTH = 7.0f;

void PaintPipe(Canvas& c) {
    float w = Px(PIPE_WIDTH), len = Px(PIPE_LENGTH), m = 12;
    const Color body{0.87f, 0.89f, 0.95f, 1}, edge{0.69f, 0.73f, 0.84f, 1};
    Rect tube{m + w * 0.12f, 0, w * 0.76f, len - Px(0.12f)};
    c.Shadow(Shape::RoundedRect(tube, 0), {4, 0}, 8, SHADOW);
    c.FillRect(tube, body);
    c.DrawLine({tube.x + tube.width * 0.3f, 0}, {tube.x + tube.width * 0.3f, tube.YMax() - 6}, 5, WHITE.WithAlpha(0.9f));
    c.DrawLine({tube.XMax() - 2, 0}, {tube.XMax() - 2, tube.YMax()}, 3, edge);
    // The nozzle.
    Rect nozzle{m, len - Px(0.2f), w, Px(0.2f)};
    c.FillRoundedRect(nozzle, 8, edge);
    c.DrawLine({nozzle.x + 8, nozzle.y + 7}, {nozzle.XMax() - 8, nozzle.y + 7}, 4, WHITE.WithAlpha(0.7f));
}

// The table is the same all along but for its rounded ends, which lie within this many sprite
// pixels (its corners, and the end of its highlight): it is painted with a short middle and drawn
// sliced to its width, a strip of 120 pixels instead of a picture of 1,184.
constexpr float TABLE_END = 56;
constexpr int TABLE_STRIP = 2 * static_cast<int>(TABLE_END) + 8;

void PaintTable(Canvas& c) {
    const float width = TABLE_STRIP;
    Rect top{0, 10, width, Px(ArtName::TABLE_HEIGHT)};
    c.FillRoundedRect(top, Px(0.25f), WHITE.WithAlpha(0.22f));
    c.DrawLine({Px(0.3f), 12}, {width - Px(0.3f), 12}, 4, WHITE.WithAlpha(0.45f));
}

constexpr float BOKEH_SIZE = 1.6f;

void PaintBokeh(Canvas& c) {
    float s = Px(BOKEH_SIZE);
    c.Shadow(Shape::Circle({s * 0.5f, s * 0.5f}, s * 0.36f), {0, 0}, s * 0.12f, WHITE.WithAlpha(0.2f));
}

// ---------------------------------------------------------------- gem in play

constexpr float GEM_SIZE = 0.34f;

// Facets in shades of white and grey, so the gem takes its colour from its tint.
void PaintGem(Canvas& c) {
    float s = Px(GEM_SIZE), m = 6;
    auto P = [&](float x, float y) { return Vec2{m + x * s, m + y * s}; };
    std::vector<Vec2> outline{P(0.2f, 0.1f), P(0.8f, 0.1f), P(1.0f, 0.38f), P(0.5f, 1.0f), P(0.0f, 0.38f)};
    c.Shadow(Shape::Polygon(outline), {0, 3}, 4, SHADOW);
    c.FillPolygon(outline, Color{0.8f, 0.8f, 0.84f, 1});
    c.FillPolygon({P(0.2f, 0.1f), P(0.8f, 0.1f), P(0.66f, 0.38f), P(0.34f, 0.38f)}, WHITE);
    c.FillPolygon({P(0.0f, 0.38f), P(0.34f, 0.38f), P(0.5f, 1.0f)}, Color{0.92f, 0.92f, 0.95f, 1});
    c.FillPolygon({P(0.66f, 0.38f), P(1.0f, 0.38f), P(0.5f, 1.0f)}, Color{0.68f, 0.68f, 0.74f, 1});
    c.Stroke(Shape::Polygon(outline), 2, WHITE.WithAlpha(0.9f));
    c.FillCircle(P(0.33f, 0.22f), s * 0.05f, WHITE);
}

}  // namespace

void RegisterLevelArt() {
    ContainerFrame container;
    SpriteLibrary::RegisterPainted(ArtName::CONTAINER, container.width, container.height, PaintContainer,
                                   container.Options());
    SpriteLibrary::RegisterPainted(ArtName::CONTAINER_TINT, container.width, container.height, PaintContainerTint,
                                   container.Options());
    GateFrame gate;
    SpriteLibrary::RegisterPainted(ArtName::GATE_CLOSED, gate.width, gate.height, [](Canvas& c) { PaintGate(c, false); },
                                   gate.Options());
    SpriteLibrary::RegisterPainted(ArtName::GATE_OPEN, gate.width, gate.height, [](Canvas& c) { PaintGate(c, true); },
                                   gate.Options());

    int button = PxInt(BUTTON_CANVAS);
    SpriteOptions round{{0.5f, 0.5f}, PPU};
    SpriteLibrary::RegisterPainted(ArtName::RELEASE_UP, button, button, [](Canvas& c) { PaintReleaseButton(c, false); }, round);
    SpriteLibrary::RegisterPainted(ArtName::RELEASE_DOWN, button, button, [](Canvas& c) { PaintReleaseButton(c, true); }, round);
    SpriteLibrary::RegisterPainted(ArtName::RELEASE_ICON, button, button, PaintReleaseIcon, round);
    int halo = PxInt(BUTTON_CANVAS + 0.3f);
    SpriteLibrary::RegisterPainted(ArtName::RELEASE_HALO, halo, halo, PaintReleaseHalo, round);

    SpriteLibrary::RegisterPainted(ArtName::PRESS_BAR, PxInt(PRESS_BAR_WIDTH) + 12, PxInt(PRESS_BAR_HEIGHT) + 12,
                                   PaintPressBar, round);
    SpriteLibrary::RegisterPainted(ArtName::PIPE, PxInt(PIPE_WIDTH) + 24, PxInt(PIPE_LENGTH), PaintPipe,
                                   {{0.5f, 0}, PPU});
    SpriteLibrary::RegisterPainted(ArtName::TABLE, TABLE_STRIP, PxInt(ArtName::TABLE_HEIGHT) + 10, PaintTable,
                                   {{0.5f, 1}, PPU, {TABLE_END, 0, TABLE_END, 0}});
    SpriteOptions soft = round;
    soft.detail = 0.5f;  // wholly blurred: a texture of half the size looks the same
    SpriteLibrary::RegisterPainted(ArtName::BOKEH, PxInt(BOKEH_SIZE), PxInt(BOKEH_SIZE), PaintBokeh, soft);
    SpriteLibrary::RegisterPainted(ArtName::GEM, PxInt(GEM_SIZE) + 12, PxInt(GEM_SIZE) + 12, PaintGem, round);
}

}  // namespace art
