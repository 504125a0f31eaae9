/*
 * Paints the pictures of the roulette and gem box screens in code and registers them by name with
 * the SpriteLibrary. Register hands over one paint function per picture together with its size,
 * and the coordinates inside each painter are laid out for that size, so the two must change
 * together. Small helpers supply points on circles, wedges, stars and colours to the painters. The
 * wheel's light steps are layered from two painted pictures, and the release functions invalidate
 * the large pictures of one screen by name.
 */
#include "rewards/RewardArt.h"

#include <cmath>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"

using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::SpriteLibrary;
using engine::Vec2;

namespace {

// Sets both how many placeholder glasses are registered and how finely SkinTint divides the hues.
constexpr int SKIN_COUNT = 27;
constexpr int SLOT_COUNT = 8;
constexpr int BULB_COUNT = 24;

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color SHADOW{0.1f, 0.08f, 0.2f, 0.22f};
constexpr Color VIOLET_DARK{0.29f, 0.24f, 0.72f, 1};
constexpr Color BULB_OFF{0.70f, 0.66f, 0.96f, 1};
constexpr Color BULB_ON{1, 0.96f, 0.72f, 1};
constexpr Color GOLD{1, 0.79f, 0.25f, 1};
constexpr Color GOLD_DARK{0.80f, 0.56f, 0.10f, 1};
constexpr Color CORAL{0.95f, 0.33f, 0.36f, 1};
constexpr Color CORAL_DARK{0.72f, 0.20f, 0.23f, 1};
constexpr Color GREEN{0.20f, 0.78f, 0.48f, 1};
constexpr Color GREEN_DARK{0.13f, 0.60f, 0.36f, 1};
constexpr Color WOOD{0.91f, 0.54f, 0.25f, 1};
constexpr Color WOOD_DARK{0.64f, 0.33f, 0.12f, 1};
constexpr Color WOOD_LINE{0.79f, 0.43f, 0.17f, 1};
constexpr Color CAVITY{0.35f, 0.17f, 0.07f, 1};
constexpr Color GLASS_LINE{0.55f, 0.60f, 0.76f, 1};

// A point at a distance and an angle (degrees, counter-clockwise from the right) from c, in the
// canvas's y-down units.
Vec2 Polar(Vec2 c, float radius, float degrees) {
    float a = degrees * engine::DEG_TO_RAD;
    // The sine is subtracted because y grows downward: 90 degrees lands straight above c, 270
    // straight below.
    return {c.x + radius * std::cos(a), c.y - radius * std::sin(a)};
}

// A pie slice from angle `from` clockwise to angle `to` (degrees), as a polygon whose arc has
// `sides` sides.
std::vector<Vec2> Wedge(Vec2 c, float radius, float from, float to, int sides = 24) {
    std::vector<Vec2> points{c};
    // Starts with the centre and adds sides + 1 arc points, both ends included: from 90 to 45 with
    // 4 sides gives 90, 78.75, 67.5, 56.25 and 45 degrees. With `to` above `from` the arc simply
    // runs the other way.
    for (int i = 0; i <= sides; ++i) points.push_back(Polar(c, radius, from + (to - from) * i / sides));
    return points;
}

// Alternates outer and inner points, beginning with a tip straight up. Five tips make ten points,
// 36 degrees apart.
std::vector<Vec2> Star(Vec2 c, float outer, float inner, int tips) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i)
        points.push_back(Polar(c, i % 2 ? inner : outer, 90.0f + 180.0f * i / tips));
    return points;
}

// Takes the share `by` off each colour channel, so 0.25 keeps three quarters of it; alpha is left
// alone.
Color Darker(const Color& color, float by) {
    return {color.r * (1 - by), color.g * (1 - by), color.b * (1 - by), color.a};
}

// Hue is in degrees and may exceed 360, but must not be negative: the sector would then fall below
// 0 and land in the default case. Saturation and value run from 0 to 1.
Color FromHsv(float hue, float saturation, float value) {
    float h = std::fmod(hue, 360.0f) / 60.0f;
    float c = value * saturation;
    float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    // c is the spread between the strongest and weakest channel and x the channel in between;
    // adding m to all three lifts the strongest to value. Hue 60, saturation 1, value 1 gives c =
    // x = 1 and m = 0, which is yellow.
    float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

// A cut gem of the given width, centred on c: a light table, cyan and violet facets, a dark rim.
void PaintGem(Canvas& canvas, Vec2 c, float width) {
    // The gem is designed 100 units wide around c, so u scales its points, shadow, rim and glint
    // together.
    float u = width / 100;
    auto at = [&](float x, float y) { return Vec2{c.x + x * u, c.y + y * u}; };
    Shape outline = Shape::Polygon({at(-28, -36), at(28, -36), at(50, -12), at(0, 46), at(-50, -12)});
    canvas.Shadow(outline, {0, 4 * u}, 5 * u, SHADOW);
    canvas.FillPolygon({at(-28, -36), at(28, -36), at(16, -12), at(-16, -12)}, Color{0.68f, 0.96f, 1, 1});
    canvas.FillPolygon({at(-28, -36), at(-16, -12), at(-50, -12)}, Color{0.25f, 0.80f, 0.95f, 1});
    canvas.FillPolygon({at(28, -36), at(50, -12), at(16, -12)}, Color{0.58f, 0.52f, 1, 1});
    canvas.FillPolygon({at(-50, -12), at(-16, -12), at(0, 46)}, Color{0.22f, 0.56f, 0.94f, 1});
    canvas.FillPolygon({at(-16, -12), at(16, -12), at(0, 46)}, Color{0.36f, 0.42f, 0.96f, 1});
    canvas.FillPolygon({at(16, -12), at(50, -12), at(0, 46)}, Color{0.48f, 0.31f, 0.88f, 1});
    // Drawn after the facets so that the rim covers their outer edges.
    canvas.Stroke(outline, 3.5f * u, Color{0.23f, 0.16f, 0.55f, 1});
    canvas.FillPolygon(Star(at(-18, -26), 9 * u, 2.5f * u, 4), WHITE);
}

// The picture itself is plain opaque white and holds no darkness of its own.
void PaintDim(Canvas& canvas) {
    canvas.Clear(WHITE);
}

void PaintCard(Canvas& canvas) {
    // The margin leaves room for the shadow, and is larger at the bottom (24) than at the top (16)
    // because the shadow falls 8 down.
    Rect card{20, 16, 200, 200};
    canvas.Shadow(Shape::RoundedRect(card, 56), {0, 8}, 14, SHADOW);
    canvas.FillRoundedRect(card, 56, Color{1, 1, 1, 0.94f});
    canvas.StrokeRoundedRect(card, 56, 3, Color{0.90f, 0.90f, 0.93f, 1});
}

void PaintButton(Canvas& canvas) {
    Vec2 size = RewardArt::BUTTON_SIZE;
    // The lip ends 10 above the picture's bottom and the face 22 above it, so a 12-unit strip of
    // darker green shows below the face.
    Rect lip{10, 18, size.x - 20, size.y - 28};
    Rect face{10, 8, size.x - 20, size.y - 30};
    // Half the face's height makes its ends full half circles.
    float radius = face.height / 2;
    canvas.Shadow(Shape::RoundedRect(lip, radius), {0, 6}, 8, SHADOW);
    canvas.FillRoundedRect(lip, radius, GREEN_DARK);
    canvas.FillRoundedRect(face, radius, GREEN);
    canvas.DrawLine({radius + 10, 26}, {size.x - radius - 10, 26}, 9, Color{1, 1, 1, 0.35f});
}

void PaintPlayIcon(Canvas& canvas) {
    canvas.FillCircle({32, 32}, 29, WHITE);
    // The corners' mean x is 32.7, which puts the triangle's weight close to the disc's centre at
    // 32.
    canvas.FillPolygon({{25, 18}, {25, 46}, {48, 32}}, GREEN);
}

void PaintGemIcon(Canvas& canvas) {
    // At 90 wide the gem spans x 5 to 95 and y 21.6 to 95.4; the centre sits below the middle
    // because the gem reaches further down than up.
    PaintGem(canvas, {50, 54}, 90);
}

void PaintSparkle(Canvas& canvas) {
    canvas.FillPolygon(Star({24, 24}, 23, 6, 4), WHITE);
}

void PaintConfetti(Canvas& canvas) {
    canvas.FillRoundedRect({2, 2, 20, 32}, 5, WHITE);
}

void PaintRays(Canvas& canvas) {
    Vec2 c{320, 320};
    constexpr int RAYS = 14;
    for (int i = 0; i < RAYS; ++i) {
        // Rays start 25.7 degrees apart and are 14 wide, leaving gaps of about 11.7.
        float a = 360.0f * i / RAYS;
        canvas.FillPolygon({c, Polar(c, 310, a - 7), Polar(c, 310, a + 7)}, Color{1, 0.93f, 0.60f, 0.45f});
    }
    // A shadow without offset and without a shape on top serves as a soft round glow.
    canvas.Shadow(Shape::Circle(c, 110), {0, 0}, 90, Color{1, 0.95f, 0.70f, 0.85f});
}

constexpr Vec2 WHEEL_CENTRE{RewardArt::WHEEL_SIZE / 2, RewardArt::WHEEL_SIZE / 2};
constexpr float BULB_SIZE = 40;  // a lit bulb and its glow

// Bulb 0 is at the top and the rest follow clockwise, 15 degrees apart, so bulb 6 is at the right.
// Both the unlit bulbs and the lit overlays take their places from here, which keeps them aligned.
Vec2 BulbAt(int bulb) {
    return Polar(WHEEL_CENTRE, 418, 90.0f - 360.0f * bulb / BULB_COUNT);
}

void PaintBulb(Canvas& canvas) {
    Vec2 c{BULB_SIZE / 2, BULB_SIZE / 2};
    canvas.Shadow(Shape::Circle(c, 10), {0, 0}, 9, Color{1, 0.85f, 0.35f, 0.9f});
    // Radius 10 covers the unlit bulb of radius 8 completely, and leaves 10 units around it for
    // the glow.
    canvas.FillCircle(c, 10, BULB_ON);
}

// The wheel with every light out; each light step lays the lit bulbs over it (RegisterWheel).
void PaintWheel(Canvas& canvas) {
    Vec2 c = WHEEL_CENTRE;
    canvas.Shadow(Shape::Circle(c, 432), {0, 10}, 16, SHADOW);
    canvas.FillCircle(c, 436, RewardArt::VIOLET);
    canvas.StrokeCircle(c, 434, 4, VIOLET_DARK);
    for (int i = 0; i < BULB_COUNT; ++i) canvas.FillCircle(BulbAt(i), 8, BULB_OFF);
    canvas.FillCircle(c, 401, WHITE);
    // Each slot a polygon of few sides lying just outside the slots' radius, cut back to a true
    // circle by the white band: a canvas pays for every side of a polygon at each pixel near it,
    // and slots with arcs of many sides made most of the wheel's paint.
    constexpr int SIDES = 4;
    constexpr float SOLID = RewardArt::WHEEL_SLOT_RADIUS + 2.5f;  // the band's edge blends over a slot alone
    // A polygon's sides run closer to the centre than its corners. Each side spans 11.25 degrees,
    // so dividing by the cosine of half that, 5.625, pushes the corners out by about 0.5% and puts
    // the middle of each side exactly at SOLID.
    const float corner = SOLID / std::cos(45.0f / SIDES / 2 * engine::DEG_TO_RAD);
    // Slot 0 runs from the top to 45 degrees right of it, and the others follow clockwise.
    for (int k = 0; k < SLOT_COUNT; ++k)
        canvas.FillPolygon(Wedge(c, corner, 90.0f - 45.0f * k, 45.0f - 45.0f * k, SIDES),
                           RewardArt::SlotColor(k));
    // Has to follow the slots, whose corners stick out past the slot radius until this band covers
    // them.
    canvas.FillRing(c, RewardArt::WHEEL_SLOT_RADIUS, 401, WHITE);
    for (int k = 0; k < SLOT_COUNT; ++k)
        canvas.DrawLine(c, Polar(c, RewardArt::WHEEL_SLOT_RADIUS, 90.0f - 45.0f * k), 6, WHITE);
    canvas.StrokeCircle(c, 150, 3, Color{1, 1, 1, 0.5f});
}

// The wedge hangs from a point near the top edge and opens downward: 247.5 to 292.5 is 45 degrees
// centred on 270, the width of one slot.
void PaintHighlight(Canvas& canvas) {
    Vec2 tip{RewardArt::HIGHLIGHT_SIZE.x / 2, 4};
    Shape wedge = Shape::Polygon(Wedge(tip, 388, 247.5f, 292.5f));
    canvas.Fill(wedge, Color{1, 1, 1, 0.5f});
    canvas.Stroke(wedge, 10, GOLD);
}

void PaintPin(Canvas& canvas) {
    Vec2 hub{40, 40};
    // The needle points down, from a base 44 wide at the hub to its tip at y 252. The hub's disc,
    // radius 24, is painted later and covers the base.
    Shape needle = Shape::Polygon({{18, 40}, {62, 40}, {40, 252}});
    canvas.Shadow(needle, {0, 6}, 7, SHADOW);
    canvas.Fill(needle, CORAL);
    canvas.Stroke(needle, 3, CORAL_DARK);
    canvas.FillCircle(hub, 24, CORAL);
    canvas.DrawLine({36, 52}, {39, 196}, 5, Color{1, 1, 1, 0.5f});
}

void PaintHub(Canvas& canvas) {
    Vec2 c{65, 65};
    canvas.Shadow(Shape::Circle(c, 54), {0, 5}, 8, SHADOW);
    canvas.FillCircle(c, 56, WHITE);
    // Leaves a white disc of radius 42 inside the ring, enough for the star's tips at 26.
    canvas.FillRing(c, 42, 56, RewardArt::VIOLET);
    canvas.FillPolygon(Star(c, 26, 11, 5), GOLD);
    canvas.Stroke(Shape::Polygon(Star(c, 26, 11, 5)), 2.5f, GOLD_DARK);
}

void PaintBanner(Canvas& canvas) {
    Color tail = Darker(RewardArt::VIOLET, 0.25f);
    Color fold = Darker(RewardArt::VIOLET, 0.5f);
    // The notch at y 103 is halfway between the tail's edges at 56 and 150. The tail runs on to x
    // 130, under the body that starts at 90, so no gap shows; the right side mirrors it about x
    // 380.
    canvas.FillPolygon({{0, 56}, {130, 56}, {130, 150}, {0, 150}, {44, 103}}, tail);
    canvas.FillPolygon({{760, 56}, {630, 56}, {630, 150}, {760, 150}, {716, 103}}, tail);
    canvas.FillPolygon({{90, 132}, {130, 132}, {130, 156}}, fold);
    canvas.FillPolygon({{670, 132}, {630, 132}, {630, 156}}, fold);
    Rect body{90, 18, 580, 116};
    canvas.Shadow(Shape::RoundedRect(body, 26), {0, 6}, 8, SHADOW);
    canvas.FillRoundedRect(body, 26, RewardArt::VIOLET);
    canvas.StrokeRoundedRect({100, 28, 560, 96}, 20, 3, Color{1, 1, 1, 0.35f});
}

void PaintSkinDisc(Canvas& canvas) {
    Vec2 c{65, 65};
    canvas.Shadow(Shape::Circle(c, 56), {0, 4}, 6, SHADOW);
    canvas.FillCircle(c, 58, WHITE);
    canvas.StrokeCircle(c, 54, 5, GOLD);
}

// The chest's box: planks, two gold bands and the rim; the lid is painted by the caller.
void PaintChestBase(Canvas& canvas) {
    // Both lids are fitted to this box, and the closed lid's gold bands use the same x values, 126
    // and 320, as the bands here. Moving one means moving the others.
    Rect box{64, 222, 352, 196};
    canvas.FillRoundedRect(box, 22, WOOD);
    for (float y : {288.0f, 352.0f}) canvas.DrawLine({78, y}, {402, y}, 4, WOOD_LINE);
    canvas.FillRect({126, 222, 34, 196}, GOLD);
    canvas.FillRect({320, 222, 34, 196}, GOLD);
    canvas.StrokeRoundedRect(box, 22, 5, WOOD_DARK);
    // The rim is painted last and overlaps the box's top edge at 222.
    canvas.FillRoundedRect({54, 214, 372, 30}, 12, GOLD);
    canvas.StrokeRoundedRect({54, 214, 372, 30}, 12, 4, GOLD_DARK);
}

void PaintChestShadow(Canvas& canvas) {
    // Centred just below the box's bottom at 418, so the chest seems to stand on the ground; it
    // has to be painted before the chest.
    canvas.Shadow(Shape::Ellipse({240, 424}, {200, 20}), {0, 0}, 14, Color{0.1f, 0.08f, 0.2f, 0.35f});
}

void PaintChestClosed(Canvas& canvas) {
    PaintChestShadow(canvas);
    // The lid: a low dome over the box.
    Shape lid = Shape::RoundedRect({58, 106, 364, 150}, 64);
    canvas.Fill(lid, WOOD);
    canvas.DrawLine({86, 170}, {394, 170}, 4, WOOD_LINE);
    canvas.FillRect({126, 108, 34, 120}, GOLD);
    canvas.FillRect({320, 108, 34, 120}, GOLD);
    canvas.Stroke(lid, 5, WOOD_DARK);
    // Follows the lid, whose lower part reaches down to 256 and disappears behind the box and rim.
    PaintChestBase(canvas);
    // The lock.
    Rect plate{204, 218, 72, 86};
    canvas.Shadow(Shape::RoundedRect(plate, 16), {0, 4}, 4, SHADOW);
    canvas.FillRoundedRect(plate, 16, GOLD);
    canvas.StrokeRoundedRect(plate, 16, 4, GOLD_DARK);
    canvas.FillCircle({240, 252}, 11, CAVITY);
    canvas.FillPolygon({{233, 256}, {247, 256}, {243, 284}, {237, 284}}, CAVITY);
}

void PaintChestOpen(Canvas& canvas) {
    PaintChestShadow(canvas);
    // The glow of what is inside, then the lid thrown back behind the box.
    canvas.Shadow(Shape::Ellipse({240, 200}, {170, 60}), {0, 0}, 60, Color{1, 0.92f, 0.55f, 0.95f});
    Shape lid = Shape::Polygon({{70, 214}, {410, 214}, {440, 70}, {40, 70}});
    canvas.Fill(lid, Darker(WOOD, 0.2f));
    canvas.FillPolygon({{112, 214}, {146, 214}, {140, 70}, {102, 70}}, GOLD);
    canvas.FillPolygon({{334, 214}, {368, 214}, {378, 70}, {340, 70}}, GOLD);
    canvas.Stroke(lid, 5, WOOD_DARK);
    // The order builds the depth: the dark opening over the lid, then the gems, then the box. The
    // side gems reach down to about 243, but the rim, starting at 214, hides their lower parts.
    canvas.FillRoundedRect({70, 196, 340, 44}, 18, CAVITY);
    PaintGem(canvas, {170, 206}, 80);
    PaintGem(canvas, {310, 206}, 80);
    // Painted after its neighbours, which it overlaps by 18 units on each side.
    PaintGem(canvas, {240, 192}, 96);
    PaintChestBase(canvas);
}

void PaintGlass(Canvas& canvas, int skin) {
    Color tint = RewardArt::SkinTint(skin);
    // The x of the glass wall at height y. The left wall moves in from 14 to 28 as y goes from 14
    // to 150, and the right wall mirrors it about x 60: at the surface, y 64, they are at about
    // 19.1 and 100.9.
    auto wallX = [](float y, bool left) {
        float inset = 14 + (y - 14) * (14.0f / 136.0f);
        return left ? inset : 120 - inset;
    };
    Shape body = Shape::Polygon({{14, 14}, {106, 14}, {92, 150}, {28, 150}});
    canvas.Shadow(body, {0, 4}, 5, SHADOW);
    canvas.Fill(body, Color{1, 1, 1, 0.55f});
    float surface = 64;
    // Takes its upper corners from the walls, so the liquid meets the slanted glass wherever the
    // surface is set.
    canvas.FillPolygon(
        {{wallX(surface, true), surface}, {wallX(surface, false), surface}, {92, 150}, {28, 150}}, tint);
    canvas.FillPolygon({{wallX(surface, true) + 4, surface},
                        {wallX(surface, false) - 4, surface},
                        {wallX(surface + 12, false) - 6, surface + 12},
                        {wallX(surface + 12, true) + 6, surface + 12}},
                       Color{1, 1, 1, 0.35f});
    // Each skin gets a little pattern of its own on the liquid, so neighbours differ at a glance.
    int dots = 1 + (skin % 3);
    // Odd skins shift their dots 6 to the right. Skin 1 has two, at x 50 and 66, and skin 3 a
    // single one at 50; the pattern repeats after six skins, leaving the tint to tell those apart.
    for (int i = 0; i < dots; ++i)
        canvas.FillCircle({44.0f + 16.0f * i + (skin % 2) * 6.0f, 100.0f + 14.0f * (i % 2)}, 5,
                          Color{1, 1, 1, 0.6f});
    // The outline comes after the liquid so that its edge is not painted over.
    canvas.Stroke(body, 3, GLASS_LINE);
    canvas.DrawLine({14, 14}, {106, 14}, 5, WHITE);
    canvas.DrawLine({26, 28}, {36, 136}, 5, Color{1, 1, 1, 0.7f});
}

// The wheel is painted once with its lights out; each light step is that picture with every
// third bulb lit over it, so the steps share one large texture.
void RegisterWheel() {
    constexpr const char* WHEEL = "roulette_wheel";
    constexpr const char* BULB = "roulette_bulb";
    const int size = static_cast<int>(RewardArt::WHEEL_SIZE);
    // The steps below refer to the wheel and the bulb by these names.
    SpriteLibrary::RegisterPainted(WHEEL, size, size, PaintWheel);
    SpriteLibrary::RegisterPainted(BULB, static_cast<int>(BULB_SIZE), static_cast<int>(BULB_SIZE), PaintBulb);
    for (int variant = 0; variant < RewardArt::WHEEL_VARIANTS; ++variant) {
        std::vector<engine::SpriteOverlay> lit;
        // Starting at variant and striding by the number of variants gives each bulb to exactly
        // one step; with a stride of three, step 1 lights bulbs 1, 4, 7 and so on to 22.
        for (int i = variant; i < BULB_COUNT; i += RewardArt::WHEEL_VARIANTS)
            lit.push_back({BULB, engine::Rect::FromCenter(BulbAt(i), {BULB_SIZE, BULB_SIZE})});
        SpriteLibrary::RegisterLayered(RewardArt::WheelSprite(variant), WHEEL, lit);
    }
}

}  // namespace

// Skin 5 gives "glass_5_1".
std::string RewardArt::SkinIcon(int skin) {
    return "glass_" + std::to_string(skin) + "_1";
}

// The same name under the "Skins/" folder; Register gives both names the same placeholder.
std::string RewardArt::SkinPicture(int skin) {
    return "Skins/" + SkinIcon(skin);
}

void RewardArt::ReleaseRoulette() {
    for (int variant = 0; variant < WHEEL_VARIANTS; ++variant)
        SpriteLibrary::Invalidate(WheelSprite(variant));
    // RAYS is on both release lists, so releasing either screen invalidates it for the other as
    // well.
    for (const char* name : {HIGHLIGHT, BANNER, RAYS}) SpriteLibrary::Invalidate(name);
}

void RewardArt::ReleaseGemBox() {
    for (const char* name : {CHEST_CLOSED, CHEST_OPEN, RAYS}) SpriteLibrary::Invalidate(name);
}

std::string RewardArt::WheelSprite(int variant) {
    return WHEEL_PREFIX + std::to_string(variant);
}

Color RewardArt::SlotColor(int slot) {
    static constexpr Color SLOTS[SLOT_COUNT] = {
        {1.00f, 0.60f, 0.56f, 1},  // coral
        {1.00f, 0.84f, 0.42f, 1},  // amber
        {0.50f, 0.89f, 0.69f, 1},  // mint
        {0.47f, 0.78f, 1.00f, 1},  // sky
        {0.74f, 0.64f, 1.00f, 1},  // lavender
        {1.00f, 0.64f, 0.82f, 1},  // pink
        {0.68f, 0.90f, 0.45f, 1},  // lime
        {0.42f, 0.85f, 0.84f, 1},  // teal
    };
    // Wraps any slot number into 0 to 7. The added SLOT_COUNT is for negative numbers, whose
    // remainder is negative in C++: -1 becomes 7, and 8 becomes 0.
    return SLOTS[((slot % SLOT_COUNT) + SLOT_COUNT) % SLOT_COUNT];
}

// Each skin lies 66.7 degrees of hue after the one before. As 5 and 27 share no factor, the 27
// skins still get 27 different hues: skin 1 is at 0, skin 2 at 66.7, and skin 7 at 400, which
// wraps to 40.
Color RewardArt::SkinTint(int skin) {
    // Spread round the colour wheel, with every other skin a little lighter.
    return FromHsv(360.0f * static_cast<float>(skin - 1) / SKIN_COUNT * 5.0f, skin % 2 ? 0.70f : 0.55f,
                   0.95f);
}

void RewardArt::Register() {
    // DIM is registered first and is on neither release list, so it marks the whole set as done
    // and makes repeated calls harmless.
    if (SpriteLibrary::Has(DIM)) return;
    // Wide enough for the card's rounded corners, which reach at most 80 units in from the
    // picture's edge, at the bottom: a margin of 24 plus the radius of 56.
    constexpr engine::SpriteBorder CARD_BORDER{84, 84, 84, 84};
    SpriteLibrary::RegisterPainted(DIM, 4, 4, PaintDim, engine::SpriteOptions::Flat());
    SpriteLibrary::RegisterPainted(CARD, 240, 240, PaintCard, {{0.5f, 0.5f}, 100, CARD_BORDER});
    SpriteLibrary::RegisterPainted(BUTTON, static_cast<int>(BUTTON_SIZE.x), static_cast<int>(BUTTON_SIZE.y),
                                   PaintButton);
    SpriteLibrary::RegisterPainted(PLAY_ICON, 64, 64, PaintPlayIcon);
    SpriteLibrary::RegisterPainted(GEM, 100, 100, PaintGemIcon);
    SpriteLibrary::RegisterPainted(SPARKLE, 48, 48, PaintSparkle);
    SpriteLibrary::RegisterPainted(CONFETTI, 24, 36, PaintConfetti);
    engine::SpriteOptions soft;
    soft.detail = 0.5f;  // a glow: its edges are soft at any size
    SpriteLibrary::RegisterPainted(RAYS, 640, 640, PaintRays, soft);
    RegisterWheel();
    SpriteLibrary::RegisterPainted(HIGHLIGHT, static_cast<int>(HIGHLIGHT_SIZE.x),
                                   static_cast<int>(HIGHLIGHT_SIZE.y), PaintHighlight);
    SpriteLibrary::RegisterPainted(PIN, static_cast<int>(PIN_SIZE.x), static_cast<int>(PIN_SIZE.y), PaintPin);
    SpriteLibrary::RegisterPainted(HUB, 130, 130, PaintHub);
    SpriteLibrary::RegisterPainted(BANNER, 760, 170, PaintBanner);
    SpriteLibrary::RegisterPainted(SKIN_DISC, 130, 130, PaintSkinDisc);
    SpriteLibrary::RegisterPainted(CHEST_CLOSED, static_cast<int>(CHEST_SIZE.x),
                                   static_cast<int>(CHEST_SIZE.y), PaintChestClosed);
    SpriteLibrary::RegisterPainted(CHEST_OPEN, static_cast<int>(CHEST_SIZE.x), static_cast<int>(CHEST_SIZE.y),
                                   PaintChestOpen);
    // Placeholder glasses until the skin pictures are drawn; a picture shipped as a file wins.
    for (int skin = 1; skin <= SKIN_COUNT; ++skin) {
        // Holds its own copy of the skin number, since the loop variable is gone once Register
        // returns.
        auto paint = [skin](Canvas& canvas) { PaintGlass(canvas, skin); };
        int w = static_cast<int>(GLASS_SIZE.x), h = static_cast<int>(GLASS_SIZE.y);
        // The two names are checked separately, so a skin may have one real picture and one
        // placeholder.
        if (!SpriteLibrary::Has(SkinIcon(skin))) SpriteLibrary::RegisterPainted(SkinIcon(skin), w, h, paint);
        if (!SpriteLibrary::Has(SkinPicture(skin)))
            SpriteLibrary::RegisterPainted(SkinPicture(skin), w, h, paint);
    }
}
