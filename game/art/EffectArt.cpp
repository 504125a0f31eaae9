// Effects in the world: the twinkling star and the confetti pieces of a clear.
#include <cmath>

#include "art/ArtPainters.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"

using engine::Canvas;
using engine::Color;
using engine::Shape;
using engine::SpriteLibrary;
using engine::Vec2;

namespace art {
namespace {

constexpr float PPU = ArtName::ART_PIXELS_PER_UNIT;
constexpr float STAR_SIZE = 0.42f;

// Later calls cover earlier ones, so the shadow goes first and the small highlight, up and left of
// the centre, goes last.
void PaintStar(Canvas& c) {
    float s = Px(STAR_SIZE);
    // The 6 pixels leave room around the tips for the outline and the shadow; RegisterEffectArt
    // adds twice that, 12, to the sprite's side.
    Vec2 center{s * 0.5f + 6, s * 0.5f + 6};
    auto star = StarPoints(center, s * 0.5f, s * 0.23f);
    c.Shadow(Shape::Polygon(star), {0, 3}, 4, SHADOW);
    c.FillPolygon(star, Color{1.0f, 0.84f, 0.29f, 1});
    c.Stroke(Shape::Polygon(star), 2, WHITE.WithAlpha(0.9f));
    c.FillCircle({center.x - s * 0.09f, center.y - s * 0.1f}, s * 0.06f, WHITE);
}

// Bright flat pieces in a few shapes; each a colour of its own.
const Color CONFETTI_COLORS[ArtName::CONFETTI_COUNT] = {
    {1.0f, 0.42f, 0.6f, 1}, {1.0f, 0.8f, 0.25f, 1}, {0.25f, 0.8f, 0.98f, 1},
    {0.4f, 0.85f, 0.45f, 1}, {0.62f, 0.45f, 1.0f, 1}, {1.0f, 0.58f, 0.26f, 1},
};
constexpr float CONFETTI_SIZE = 0.2f;

void PaintConfetti(Canvas& c, int index) {
    float s = Px(CONFETTI_SIZE);
    Vec2 center{s * 0.5f + 4, s * 0.5f + 4};
    // The index isn't checked here: it must lie from 0 to CONFETTI_COUNT - 1, as the loop in
    // RegisterEffectArt ensures.
    const Color& color = CONFETTI_COLORS[index];
    // Shapes repeat every three pieces while colours follow the index itself: pieces 1 and 4 are
    // both discs, one golden, one violet.
    switch (index % 3) {
        case 0: c.FillRoundedRect({center.x - s * 0.5f, center.y - s * 0.22f, s, s * 0.44f}, 3, color); break;
        case 1: c.FillCircle(center, s * 0.32f, color); break;
        default:
            c.FillPolygon({{center.x, center.y - s * 0.45f}, {center.x + s * 0.45f, center.y + s * 0.35f},
                           {center.x - s * 0.45f, center.y + s * 0.35f}},
                          color);
            break;
    }
}

}  // namespace

void RegisterEffectArt() {
    int star = PxInt(STAR_SIZE) + 12;
    SpriteLibrary::RegisterPainted(ArtName::STAR, star, star, PaintStar, {{0.5f, 0.5f}, PPU});
    int piece = PxInt(CONFETTI_SIZE) + 8;
    // Each painter captures its own copy of i, so it keeps its piece number after the loop has
    // moved on.
    for (int i = 0; i < ArtName::CONFETTI_COUNT; ++i)
        SpriteLibrary::RegisterPainted(ArtName::Confetti(i), piece, piece, [i](Canvas& c) { PaintConfetti(c, i); },
                                       {{0.5f, 0.5f}, PPU});
}

}  // namespace art
