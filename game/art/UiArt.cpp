// Sprites of the level's own UI, one sprite pixel per UI unit: the target card, the target
// swatch, the miss, overflow and warning badges, and the gem icon.
#include <cmath>

#include "art/ArtPainters.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"

using engine::Brush;
using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::SpriteBorder;
using engine::SpriteLibrary;
using engine::SpriteOptions;
using engine::Vec2;

namespace art {
namespace {

constexpr int CARD_SIZE = 128;

// White at 94 % with an outline 6 % darker and one soft shadow; nine-sliced.
void PaintCard(Canvas& c) {
    Rect card{14, 10, CARD_SIZE - 28.0f, CARD_SIZE - 28.0f};
    float r = 30;
    c.Shadow(Shape::RoundedRect(card, r), {0, 6}, 12, SHADOW);
    c.FillRoundedRect(card, r, WHITE.WithAlpha(0.94f));
    c.StrokeRoundedRect(card, r, 3, Color{0.9f, 0.9f, 0.92f, 1});
}

constexpr int SWATCH_SIZE = 132;

void PaintSwatch(Canvas& c) {
    Rect s{6, 6, SWATCH_SIZE - 12.0f, SWATCH_SIZE - 12.0f};
    c.FillRoundedRect(s, 28, WHITE);
    // A thin inner edge that darkens any colour slightly, so pale targets still show their shape.
    c.StrokeRoundedRect({s.x + 2, s.y + 2, s.width - 4, s.height - 4}, 26, 3, Color{0.86f, 0.86f, 0.88f, 1});
}

constexpr int BADGE_SIZE = 240;

// A round badge: a white ring on a coloured disc, a glyph drawn by `glyph`.
template <typename Glyph>
void PaintBadge(Canvas& c, const Color& color, Glyph glyph) {
    Vec2 center{BADGE_SIZE * 0.5f, BADGE_SIZE * 0.5f - 6};
    float r = BADGE_SIZE * 0.4f;
    c.Shadow(Shape::Circle(center, r), {0, 8}, 14, SHADOW);
    c.FillCircle(center, r, WHITE);
    c.FillCircle(center, r - 9, color);
    glyph(c, center, r - 9);
}

void MissGlyph(Canvas& c, Vec2 o, float r) {
    float a = r * 0.38f;
    c.DrawLine({o.x - a, o.y - a}, {o.x + a, o.y + a}, r * 0.2f, WHITE);
    c.DrawLine({o.x + a, o.y - a}, {o.x - a, o.y + a}, r * 0.2f, WHITE);
}

// A tipped glass with drops spilling over its rim.
void OverflowGlyph(Canvas& c, Vec2 o, float r) {
    float w = r * 0.62f, h = r * 0.78f;
    Rect glass{o.x - w * 0.5f - r * 0.12f, o.y - h * 0.3f, w, h};
    c.StrokeRoundedRect(glass, 10, 9, WHITE);
    c.Erase(Shape::RoundedRect({glass.x + 6, glass.y - 12, glass.width - 12, 22}, 0));
    c.FillRoundedRect({glass.x + 10, glass.y + h * 0.2f, glass.width - 20, h * 0.7f}, 6, WHITE.WithAlpha(0.85f));
    for (auto [dx, dy, s] : {std::tuple{0.45f, -0.42f, 0.13f}, {0.62f, -0.05f, 0.1f}, {0.2f, -0.62f, 0.1f}})
        c.FillPolygon(DropGlyph({o.x + r * dx, o.y + r * dy}, r * s * 2.2f), WHITE);
}

void WarningGlyph(Canvas& c, Vec2 o, float r) {
    c.Fill(Shape::Capsule({o.x, o.y - r * 0.45f}, {o.x, o.y + r * 0.12f}, r * 0.11f), WHITE);
    c.FillCircle({o.x, o.y + r * 0.42f}, r * 0.12f, WHITE);
}

constexpr int GEM_ICON_SIZE = 96;

// Facets from cyan to violet.
void PaintGemIcon(Canvas& c) {
    float s = GEM_ICON_SIZE - 16.0f, m = 8;
    auto P = [&](float x, float y) { return Vec2{m + x * s, m + 4 + y * s * 0.92f}; };
    std::vector<Vec2> outline{P(0.2f, 0.08f), P(0.8f, 0.08f), P(1.0f, 0.36f), P(0.5f, 1.0f), P(0.0f, 0.36f)};
    c.Shadow(Shape::Polygon(outline), {0, 4}, 5, SHADOW);
    c.FillPolygon(outline, Color{0.36f, 0.55f, 1.0f, 1});
    c.FillPolygon({P(0.2f, 0.08f), P(0.8f, 0.08f), P(0.66f, 0.36f), P(0.34f, 0.36f)}, CYAN);
    c.FillPolygon({P(0.0f, 0.36f), P(0.34f, 0.36f), P(0.5f, 1.0f)}, Color{0.3f, 0.72f, 1.0f, 1});
    c.FillPolygon({P(0.66f, 0.36f), P(1.0f, 0.36f), P(0.5f, 1.0f)}, VIOLET);
    c.Stroke(Shape::Polygon(outline), 3, WHITE.WithAlpha(0.9f));
    c.FillCircle(P(0.32f, 0.2f), s * 0.05f, WHITE);
}

}  // namespace

void RegisterUiArt() {
    SpriteLibrary::RegisterPainted(ArtName::CARD, CARD_SIZE, CARD_SIZE, PaintCard,
                                   {{0.5f, 0.5f}, 100, SpriteBorder{ArtName::CARD_BORDER, ArtName::CARD_BORDER,
                                                                    ArtName::CARD_BORDER, ArtName::CARD_BORDER}});
    SpriteLibrary::RegisterPainted(ArtName::SWATCH, SWATCH_SIZE, SWATCH_SIZE, PaintSwatch);
    SpriteLibrary::RegisterPainted(ArtName::BADGE_MISS, BADGE_SIZE, BADGE_SIZE,
                                   [](Canvas& c) { PaintBadge(c, MISS_RED, MissGlyph); });
    SpriteLibrary::RegisterPainted(ArtName::BADGE_OVERFLOW, BADGE_SIZE, BADGE_SIZE,
                                   [](Canvas& c) { PaintBadge(c, Color{0.96f, 0.45f, 0.3f, 1}, OverflowGlyph); });
    SpriteLibrary::RegisterPainted(ArtName::BADGE_WARNING, BADGE_SIZE, BADGE_SIZE,
                                   [](Canvas& c) { PaintBadge(c, AMBER, WarningGlyph); });
    SpriteLibrary::RegisterPainted(ArtName::GEM_ICON, GEM_ICON_SIZE, GEM_ICON_SIZE, PaintGemIcon);
}

}  // namespace art
