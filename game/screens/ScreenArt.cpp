/*
 * Registers painter callbacks with the sprite library under fixed or size-based names, so that
 * widgets can ask for their art by name. Register adds the fixed set in one go, while SizedBody
 * adds a body for one kind and size when it is first requested and turns to Register for cards.
 * The helpers before them draw in sprite pixels with y growing downwards. Drawing order matters
 * throughout: shadows go first, fills cover them, and erased holes come after the fills they cut.
 */
#include "screens/ScreenArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"

namespace {

using engine::Brush;
using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

constexpr float PI = 3.14159265f;
constexpr Color SHADOW{0.05f, 0.05f, 0.12f, 0.22f};
constexpr Color EDGE{0, 0, 0, 0.06f};  // the 6% darker outline of cards
constexpr Color PAPER{1, 1, 1, 1};

// The same border on all four sides keeps the corners at their size while the middle stretches.
engine::SpriteOptions Sliced(float border) {
    engine::SpriteOptions options;
    options.border = {border, border, border, border};
    return options;
}

// A white rounded body with one soft shadow below it and a faint darker rim.
void PaintBody(Canvas& c, Rect body, float radius, float shadowDrop) {
    Shape shape = Shape::RoundedRect(body, radius);
    c.Shadow(shape, {0, shadowDrop}, shadowDrop * 1.6f, SHADOW);
    c.Fill(shape, PAPER);
    // The path lies 1 inside the body and the line is 2 wide, so the rim ends at the body's edge
    // instead of spilling onto the shadow. The radius shrinks by 1 to keep the curves parallel.
    c.Stroke(Shape::RoundedRect({body.x + 1, body.y + 1, body.width - 2, body.height - 2}, radius - 1), 2,
             EDGE);
}

// Alternates outer and inner corners, two per point: 5 points give 10 corners, 36 degrees apart.
// The default turn puts the first point straight up.
std::vector<Vec2> Star(Vec2 center, float outer, float inner, int points, float turn = -PI / 2) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = turn + PI * static_cast<float>(i) / static_cast<float>(points);
        out.push_back({center.x + std::cos(a) * r, center.y + std::sin(a) * r});
    }
    return out;
}

// A faceted gem: cyan at the top turning violet, with a light crown facet.
void Gem(Canvas& c, float w, float h) {
    // Everything is a fraction of the size. At 100 by 90 the crown's top runs from x 20 to 80, the
    // widest line from 4 to 96 at y 34.2, and the tip sits at (50, 84.6).
    float cx = w / 2;
    std::vector<Vec2> outline{{cx - w * 0.3f, h * 0.12f},
                              {cx + w * 0.3f, h * 0.12f},
                              {w * 0.96f, h * 0.38f},
                              {cx, h * 0.94f},
                              {w * 0.04f, h * 0.38f}};
    c.Shadow(Shape::Polygon(outline), {0, h * 0.04f}, h * 0.06f, SHADOW);
    c.FillPolygon(outline,
                  Brush::Linear({0, h * 0.1f}, ScreenArt::GEM_CYAN, {0, h * 0.95f}, ScreenArt::GEM_VIOLET));
    // Reuses the outline's upper four corners, so the light facet meets the gem's edge exactly.
    c.FillPolygon({{cx - w * 0.3f, h * 0.12f},
                   {cx + w * 0.3f, h * 0.12f},
                   {w * 0.96f, h * 0.38f},
                   {w * 0.04f, h * 0.38f}},
                  Color{1, 1, 1, 0.35f});
    c.FillPolygon({{cx - w * 0.12f, h * 0.38f}, {cx + w * 0.12f, h * 0.38f}, {cx, h * 0.9f}},
                  Color{1, 1, 1, 0.22f});
    // Drawn last, so the line covers the edges of the facets.
    c.Stroke(Shape::Polygon(outline), 2.5f, Color{0.3f, 0.18f, 0.6f, 0.6f});
}

void Cog(Canvas& c, float s) {
    Vec2 o{s / 2, s / 2};
    std::vector<Vec2> teeth;
    const int count = 8;
    for (int i = 0; i < count * 4; ++i) {
        // Each tooth takes four corners, 11.25 degrees apart: two on the outer radius, two on the
        // inner. The half step back puts corners 0 and 1 at -5.6 and +5.6 degrees, which centres
        // the first tooth on the x axis.
        float a = 2 * PI * (static_cast<float>(i) - 0.5f) / (count * 4);
        float r = (i % 4 == 0 || i % 4 == 1) ? s * 0.47f : s * 0.36f;
        teeth.push_back({o.x + std::cos(a) * r, o.y + std::sin(a) * r});
    }
    c.FillPolygon(teeth, PAPER);
    // Slightly larger than the inner radius of 0.36, so the flat valleys between the teeth become
    // round.
    c.FillCircle(o, s * 0.38f, PAPER);
    // Cuts a transparent hole, so it has to follow both fills.
    c.Erase(Shape::Circle(o, s * 0.15f));
}

void RetryArrow(Canvas& c, float s) {
    Vec2 o{s / 2, s / 2};
    // Three quarters of a ring, open at the top right, with an arrow head at its end.
    for (int i = 0; i < 40; ++i) {
        // Angles grow clockwise on screen, from -45 degrees at the upper right round the bottom to
        // 225 degrees, in 40 chords of 6.75 degrees. Each chord starts where the one before it
        // ended.
        float a0 = -PI * 0.25f + 1.5f * PI * static_cast<float>(i) / 40.0f;
        float a1 = -PI * 0.25f + 1.5f * PI * static_cast<float>(i + 1) / 40.0f;
        c.DrawLine({o.x + std::cos(a0) * s * 0.32f, o.y + std::sin(a0) * s * 0.32f},
                   {o.x + std::cos(a1) * s * 0.32f, o.y + std::sin(a1) * s * 0.32f}, s * 0.12f, PAPER);
    }
    // The head sits at the angle where the sweep starts; at size 100 its anchor is (72.6, 27.4).
    float a = -PI * 0.25f;
    Vec2 tip{o.x + std::cos(a) * s * 0.32f, o.y + std::sin(a) * s * 0.32f};
    c.FillPolygon({{tip.x - s * 0.2f, tip.y - s * 0.02f},
                   {tip.x + s * 0.12f, tip.y - s * 0.2f},
                   {tip.x + s * 0.1f, tip.y + s * 0.16f}},
                  PAPER);
}

// The two strokes share the corner at (0.42, 0.72) of the size; move both ends together or the
// tick comes apart.
void Tick(Canvas& c, float s, float width) {
    c.DrawLine({s * 0.22f, s * 0.52f}, {s * 0.42f, s * 0.72f}, width, PAPER);
    c.DrawLine({s * 0.42f, s * 0.72f}, {s * 0.78f, s * 0.3f}, width, PAPER);
}

// Ends at 0.52 of the width, leaving the right side free for the sound waves or the cross.
void Speaker(Canvas& c, float s) {
    c.FillPolygon({{s * 0.14f, s * 0.38f},
                   {s * 0.3f, s * 0.38f},
                   {s * 0.52f, s * 0.18f},
                   {s * 0.52f, s * 0.82f},
                   {s * 0.3f, s * 0.62f},
                   {s * 0.14f, s * 0.62f}},
                  PAPER);
}

// Passes the painter on without drawing here. The painters in use capture by value or not at all,
// so none depends on a caller's local variables.
void Paint(const char* name, int w, int h, std::function<void(Canvas&)> painter,
           engine::SpriteOptions options = {}) {
    engine::SpriteLibrary::RegisterPainted(name, w, h, std::move(painter), options);
}

}  // namespace

std::string ScreenArt::SizedBody(Body kind, engine::Vec2 size) {
    if (kind == Body::Card) {
        Register();  // the card is among the screens' art; registering twice does nothing
        return CARD;
    }
    // Rounds to whole pixels, so 199.6 by 80.2 becomes 200 by 80 and sizes that round alike share
    // one sprite. The added half assumes sizes that are not negative.
    const int w = static_cast<int>(size.x + 0.5f), h = static_cast<int>(size.y + 0.5f);
    // Indexed by the Body value, so the order must follow the enum. The card's entry is not used
    // here but keeps the others in place.
    static constexpr const char* PREFIX[] = {"ui_card@", "ui_pill@", "ui_button@", "ui_swatch@", "ui_frame@"};
    const char* prefix = PREFIX[static_cast<int>(kind)];
    std::string name = prefix + std::to_string(w) + "x" + std::to_string(h);
    // The name holds both kind and size, as in "ui_button@320x120", so a repeated request reuses
    // the sprite.
    if (engine::SpriteLibrary::Has(name)) return name;
    // The body fills the sprite but for a margin that holds its shadow.
    const float margin = kind == Body::Button ? 12 : 14;
    Paint(name.c_str(), w, h, [kind, w, h, margin](Canvas& c) {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        if (kind == Body::Swatch) {
            // A swatch has no shadow and needs only 1 pixel of margin; its corners take 30% of the
            // shorter side.
            c.FillRoundedRect({1, 1, fw - 2, fh - 2}, std::min(fw, fh) * 0.3f, PAPER);
        } else if (kind == Body::Frame) {
            // A rim with its shadow outside only, so the swatch inside keeps its true colour.
            const float radius = std::min(fw, fh) * 0.3f;
            c.Shadow(Shape::RoundedRect({6, 6, fw - 12, fh - 12}, radius), {0, 4}, 6, SHADOW);
            // Clears the shadow from the middle before the rim is drawn. The hole starts 12 in,
            // while the rim, 7 wide around a path 9 in, reaches 12.5, so the two overlap by half a
            // pixel and leave no gap.
            c.Erase(Shape::RoundedRect({12, 12, fw - 24, fh - 24}, radius - 6));
            c.Stroke(Shape::RoundedRect({9, 9, fw - 18, fh - 18}, radius - 3), 7, PAPER);
        } else if (kind == Body::Button) {
            // Half the margin goes above and the rest below, where the shadow falls: a 300 by 100
            // sprite has its body from y 6 to 82, with 18 pixels under it.
            Rect body{margin, margin * 0.5f, fw - 2 * margin, fh - 2 * margin};
            // Bodies lower than 96 get fully round ends; taller ones keep a radius of 48.
            const float radius = std::min(48.0f, body.height / 2);
            c.Shadow(Shape::RoundedRect(body, radius), {0, 8}, 10, SHADOW);
            // A slightly darker lower lip gives the button its thickness.
            c.Fill(Shape::RoundedRect({body.x, body.y + 8, body.width, body.height - 8}, radius),
                   Color{0.82f, 0.82f, 0.86f, 1});
            // The face stops 10 above the body's bottom, which is the strip of darker lip that
            // stays visible.
            c.Fill(Shape::RoundedRect({body.x, body.y, body.width, body.height - 10}, radius), PAPER);
            c.Fill(Shape::RoundedRect({body.x + radius * 0.5f, body.y + 10, body.width - radius, 24}, 12),
                   Color{1, 1, 1, 0.35f});
        } else {
            Rect body{margin, margin * 0.7f, fw - 2 * margin, fh - 2 * margin};
            // Half the height makes both ends half circles.
            const float radius = body.height / 2;
            PaintBody(c, body, radius, 5);
        }
    });
    return name;
}

void ScreenArt::Register() {
    // One name stands for the whole set, because everything below is registered together. After
    // the library is cleared the check fails and the set is registered again.
    if (engine::SpriteLibrary::Has(ROUND)) return;

    // ---- bodies (pills and button bodies are painted to size: SizedBody) ----
    // A card's radius does not change with its size, so one card, sliced, serves every size: along
    // its straight sides the card, its shadow and its rim are the same all the way.
    Paint(
        CARD, CARD_SPAN, CARD_SPAN,
        [](Canvas& c) {
            // The span is 72 + 8 + 72 = 152. The corner's curve ends at 14 + 44 = 58 and the
            // shadow's spread of 9.6 carries it to 67.6, still inside the 72 border, so the
            // stretched middle stays straight.
            const float margin = 14, span = CARD_SPAN;
            PaintBody(c, {margin, margin * 0.7f, span - 2 * margin, span - 2 * margin}, CARD_RADIUS, 6);
        },
        Sliced(CARD_BORDER));
    Paint(ROUND, 180, 180, [](Canvas& c) {
        c.Shadow(Shape::Circle({90, 86}, 78), {0, 7}, 10, SHADOW);
        // Two equal discs 8 apart: the darker one shows below the white one as a lip, as on the
        // button bodies.
        c.FillCircle({90, 92}, 78, Color{0.82f, 0.82f, 0.86f, 1});
        c.FillCircle({90, 84}, 78, PAPER);
        c.Fill(Shape::Ellipse({90, 40}, {44, 16}), Color{1, 1, 1, 0.3f});
    });
    Paint(
        WHITE, 8, 8, [](Canvas& c) { c.Clear(PAPER); }, engine::SpriteOptions::Flat());
    Paint(
        BAR, 40, 28,
        [](Canvas& c) {
            // The radius is half the height and equals the border, so the round ends stay whole
            // and a strip 12 wide is left to stretch sideways.
            c.FillRoundedRect({0, 0, 40, 28}, 14, PAPER);
        },
        Sliced(BAR_BORDER));

    // ---- the level strip ----
    Paint(NODE, 64, 64, [](Canvas& c) { c.FillCircle({32, 32}, 26, PAPER); });
    Paint(NODE_DONE, 64, 64, [](Canvas& c) {
        c.FillCircle({32, 32}, 28, PAPER);
        // Both strokes meet at (28, 42), and the tick has its own green on the white disc.
        c.DrawLine({19, 33}, {28, 42}, 7, GREEN);
        c.DrawLine({28, 42}, {45, 23}, 7, GREEN);
    });
    Paint(NODE_RING, 112, 112, [](Canvas& c) {
        // The centre is 2 above the sprite's middle, leaving more room below for the shadow: the
        // ring ends 4.5 from the top and 8.5 from the bottom.
        c.Shadow(Shape::Circle({56, 54}, 46), {0, 4}, 8, SHADOW);
        c.FillCircle({56, 54}, 46, PAPER);
        c.Stroke(Shape::Circle({56, 54}, 46), 7, GEM_VIOLET);
    });
    Paint(NODE_STAR, 72, 72, [](Canvas& c) {
        c.FillCircle({36, 36}, 30, PAPER);
        // A five-pointed star reaches 20 up but only about 16 down, so its centre sits 1 lower
        // than the disc's to look balanced.
        c.FillPolygon(Star({36, 37}, 20, 9, 5), AMBER);
    });
    Paint(NODE_GIFT, 80, 80, [](Canvas& c) {
        c.FillCircle({40, 40}, 34, PAPER);
        c.FillRoundedRect({20, 34, 40, 28}, 5, VIOLET);
        // The lid overlaps the box by 3 at the sides and below its top edge. The ribbon then
        // crosses both down to y 62, the bottom of the box, and the bow comes last.
        c.FillRoundedRect({17, 24, 46, 13}, 4, GEM_VIOLET);
        c.FillRect({36, 24, 8, 38}, AMBER);
        c.FillCircle({32, 21}, 6, AMBER);
        c.FillCircle({48, 21}, 6, AMBER);
    });

    // ---- badges ----
    Paint(BADGE_SPECIAL, 120, 120, [](Canvas& c) {
        // The shadow and the fill are built from the same star, so change their numbers together.
        c.Shadow(Shape::Polygon(Star({60, 60}, 56, 36, 10)), {0, 4}, 6, SHADOW);
        c.FillPolygon(Star({60, 60}, 56, 36, 10), AMBER);
        c.FillPolygon(Star({60, 61}, 26, 12, 5), PAPER);
    });
    Paint(BADGE_BONUS, 120, 120, [](Canvas& c) {
        c.Shadow(Shape::Circle({60, 60}, 52), {0, 4}, 6, SHADOW);
        c.FillCircle({60, 60}, 52, Brush::Linear({0, 10}, GEM_CYAN, {0, 110}, GEM_VIOLET));
        c.StrokeCircle({60, 60}, 46, 4, Color{1, 1, 1, 0.7f});
        // A plain white gem with a flat crown, drawn over the gradient.
        c.FillPolygon({{42, 44}, {78, 44}, {90, 56}, {60, 88}, {30, 56}}, PAPER);
    });

    // ---- the next-skin jar ----
    Paint(JAR, 120, 150, [](Canvas& c) {
        c.Shadow(Shape::RoundedRect({14, 22, 92, 120}, 30), {0, 4}, 6, SHADOW);
        // The glass is only 35% white, so whatever lies behind the jar shows through.
        c.Fill(Shape::RoundedRect({14, 22, 92, 120}, 30), Color{1, 1, 1, 0.35f});
        c.Stroke(Shape::RoundedRect({14, 22, 92, 120}, 30), 7, PAPER);
        // Painted after the wall, whose top line runs from y 18.5 to 25.5, so the lid hides it
        // between x 30 and 90.
        c.FillRoundedRect({30, 6, 60, 20}, 8, PAPER);
        c.DrawLine({30, 46}, {30, 110}, 6, Color{1, 1, 1, 0.8f});
    });

    // ---- effects ----
    Paint(GLINT, 60, 160, [](Canvas& c) {
        // The top edge is shifted 26 to the right of the bottom one, which slants the band. Its
        // opacity grows from left to right, giving one soft and one sharp side.
        c.FillPolygon({{26, 0}, {60, 0}, {34, 160}, {0, 160}},
                      Brush::Linear({0, 0}, Color{1, 1, 1, 0}, {60, 0}, Color{1, 1, 1, 0.8f}));
    });
    Paint(DROP, 80, 100, [](Canvas& c) {
        std::vector<Vec2> drop;
        // The 25 points run from the right end (72, 62) through the bottom (40, 94) to the left
        // end (8, 62). The tip added afterwards closes the drop with two straight sides.
        for (int i = 0; i <= 24; ++i) {
            float a = PI * static_cast<float>(i) / 24.0f;
            drop.push_back({40 + std::cos(a) * 32, 62 + std::sin(a) * 32});
        }
        drop.push_back({40, 4});
        c.Shadow(Shape::Polygon(drop), {0, 3}, 5, SHADOW);
        c.FillPolygon(drop, PAPER);
        c.Fill(Shape::Ellipse({28, 62}, {7, 12}), Color{1, 1, 1, 0.6f});
    });
    Paint(SPARKLE, 60, 60, [](Canvas& c) { c.FillPolygon(Star({30, 30}, 28, 7, 4), PAPER); });

    // ---- icons, white unless they carry their own colour ----
    Paint(ICON_GEM, 100, 90, [](Canvas& c) { Gem(c, 100, 90); });
    Paint(ICON_COG, 100, 100, [](Canvas& c) { Cog(c, 100); });
    Paint(ICON_RETRY, 100, 100, [](Canvas& c) { RetryArrow(c, 100); });
    Paint(ICON_PLAY, 100, 100, [](Canvas& c) {
        c.Fill(Shape::Polygon({{30, 18}, {84, 50}, {30, 82}}), PAPER);
    });
    Paint(ICON_CHECK, 120, 120, [](Canvas& c) { Tick(c, 120, 17); });
    Paint(ICON_SKIP, 100, 100, [](Canvas& c) {
        // The triangles overlap between x 46 and 52, and the bar covers the second tip, so the
        // three read as one shape.
        c.FillPolygon({{14, 22}, {52, 50}, {14, 78}}, PAPER);
        c.FillPolygon({{46, 22}, {84, 50}, {46, 78}}, PAPER);
        c.FillRoundedRect({82, 22, 10, 56}, 4, PAPER);
    });
    Paint(ICON_SOUND_ON, 100, 100, [](Canvas& c) {
        Speaker(c, 100);
        // Two arcs centred on the speaker's mouth at (52, 50), each running from -45 to 45 degrees
        // in 12 chords.
        for (float r : {22.0f, 34.0f})
            for (int i = 0; i < 12; ++i) {
                float a0 = -PI / 4 + PI / 2 * static_cast<float>(i) / 12,
                      a1 = -PI / 4 + PI / 2 * static_cast<float>(i + 1) / 12;
                c.DrawLine({52 + std::cos(a0) * r, 50 + std::sin(a0) * r},
                           {52 + std::cos(a1) * r, 50 + std::sin(a1) * r}, 6, PAPER);
            }
    });
    Paint(ICON_SOUND_OFF, 100, 100, [](Canvas& c) {
        Speaker(c, 100);
        c.DrawLine({62, 38}, {86, 62}, 7, PAPER);
        c.DrawLine({86, 38}, {62, 62}, 7, PAPER);
    });
    Paint(ICON_VIBRATE, 100, 100, [](Canvas& c) {
        c.Stroke(Shape::RoundedRect({34, 16, 32, 68}, 8), 6, PAPER);
        c.FillRect({44, 72, 12, 4}, PAPER);
        for (float x : {18.0f, 82.0f}) {
            // The sign turns each bend away from the phone: the left line bends from 18 to 12, the
            // right one from 82 to 88.
            c.DrawLine({x, 36}, {x - 6 * (x < 50 ? 1.0f : -1.0f), 50}, 5, PAPER);
            c.DrawLine({x - 6 * (x < 50 ? 1.0f : -1.0f), 50}, {x, 64}, 5, PAPER);
        }
    });
    Paint(ICON_SHIELD, 100, 100, [](Canvas& c) {
        c.FillPolygon({{50, 10}, {84, 22}, {80, 58}, {50, 90}, {20, 58}, {16, 22}}, PAPER);
        // The check mark is cut out of the shield, so the background shows through it; its two
        // strokes share the point (46, 60).
        c.Erase(Shape::Capsule({36, 50}, {46, 60}, 4));
        c.Erase(Shape::Capsule({46, 60}, {66, 38}, 4));
    });
    Paint(ICON_SKINS, 100, 100, [](Canvas& c) {
        // A little glass with a wave of liquid.
        c.FillPolygon({{22, 16}, {78, 16}, {70, 88}, {30, 88}}, Color{1, 1, 1, 0.45f});
        c.Stroke(Shape::Polygon({{22, 16}, {78, 16}, {70, 88}, {30, 88}}), 6, PAPER);
        // The liquid shares the glass's lower corners, and its ends at x 27 and 74 merge with the
        // white walls.
        c.FillPolygon({{27, 52}, {45, 46}, {58, 54}, {74, 48}, {70, 88}, {30, 88}}, PAPER);
    });
    Paint(ICON_COLLECTION, 100, 100, [](Canvas& c) {
        c.Stroke(Shape::RoundedRect({14, 20, 72, 60}, 10), 6, PAPER);
        // Two peaks of a landscape inside the picture frame, with the sun above them.
        c.FillPolygon({{22, 72}, {42, 46}, {56, 62}, {64, 54}, {78, 72}}, PAPER);
        c.FillCircle({66, 36}, 7, PAPER);
    });
    Paint(ICON_HAND, 100, 120, [](Canvas& c) {
        // A pointing finger with a tap ring, outlined so it reads over any level colour.
        Shape finger = Shape::Capsule({50, 30}, {50, 74}, 11);
        Shape palm = Shape::RoundedRect({28, 60, 52, 50}, 20);
        c.Shadow(palm, {0, 3}, 5, SHADOW);
        // Both outlines come before either fill, so the fills hide the lines where finger and palm
        // meet and leave 3 pixels of ink around the joined hand.
        c.Stroke(finger, 6, ScreenArt::INK);
        c.Stroke(palm, 6, ScreenArt::INK);
        c.Fill(finger, PAPER);
        c.Fill(palm, PAPER);
        c.Fill(Shape::Capsule({50, 30}, {50, 74}, 8), PAPER);
        // Drawn last, so the ring also crosses the fingertip.
        c.Stroke(Shape::Circle({50, 24}, 20), 4, ScreenArt::INK.WithAlpha(0.6f));
    });
}
