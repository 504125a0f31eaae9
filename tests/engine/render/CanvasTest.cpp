#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "engine/render/Canvas.h"

using engine::Brush;
using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

namespace {

const Color RED{1, 0, 0, 1};

}  // namespace

TEST(Canvas, ShapesCoverTheirInsideLeaveTheOutsideAndBlendTheEdgePixel) {
    struct Case {
        const char* name;
        Shape shape;
        Vec2 inside, outside, edge;  // edge: a pixel centre half a pixel from the outline
    };
    // Each edge point is a pixel whose centre lies on the outline.
    const Case cases[] = {
        {"circle", Shape::Circle({20, 20}, 10.5f), {20, 20}, {28, 28}, {30, 20}},
        // The rounded corner leaves the rectangle's corner empty.
        {"rounded rect", Shape::RoundedRect({5, 5, 30.5f, 20}, 8), {20, 15}, {5.5f, 5.5f}, {35, 15}},
        {"ring", Shape::Ring({20, 20}, 6, 10.5f), {20, 12}, {20, 20}, {20, 9}},
        // A concave L: the notch is outside.
        {"polygon", Shape::Polygon({{5, 5}, {35.5f, 5}, {35.5f, 15}, {15, 15}, {15, 35}, {5, 35}}), {10, 30}, {30, 30}, {35, 10}},
        {"capsule", Shape::Capsule({8, 20}, {32, 20}, 3.5f), {20, 20}, {20, 26}, {35, 20}},
        {"ellipse", Shape::Ellipse({20, 20}, {15.5f, 5}), {30, 20}, {20, 28}, {35, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(40, 40);
        canvas.Fill(c.shape, RED);
        EXPECT_EQ(canvas.ColorAt(c.inside), RED);
        EXPECT_EQ(canvas.ColorAt(c.outside).a, 0);
        float edge = canvas.ColorAt(c.edge).a;
        EXPECT_GT(edge, 0.2f);
        EXPECT_LT(edge, 0.8f);
    }
}

TEST(Canvas, StrokesGradientsShadowsAndErasingPaintWhereExpected) {
    Canvas canvas(60, 60);
    canvas.Stroke(Shape::Circle({30, 30}, 20), 4, RED);
    EXPECT_EQ(canvas.ColorAt({30, 10.5f}), RED);  // on the outline
    EXPECT_EQ(canvas.ColorAt({30, 30}).a, 0);     // the inside stays empty

    canvas.Clear();
    canvas.FillRect({0, 0, 60, 10}, Brush::Linear({0, 0}, Color{0, 0, 1}, {60, 0}, Color{1, 1, 1}));
    EXPECT_LT(canvas.ColorAt({0.5f, 5}).r, 0.02f);
    EXPECT_NEAR(canvas.ColorAt({30.5f, 5}).r, 0.5f, 0.02f);
    EXPECT_GT(canvas.ColorAt({59.5f, 5}).r, 0.98f);

    // A shadow is solid deep inside and fades smoothly across its blur.
    canvas.Clear();
    canvas.Shadow(Shape::Circle({30, 30}, 15), {0, 5}, 6, Color{0, 0, 0, 0.5f});
    EXPECT_NEAR(canvas.ColorAt({30, 35}).a, 0.5f, 0.01f);
    float previous = 1;
    for (float y = 44; y <= 58; y += 2) {
        float a = canvas.ColorAt({30, y}).a;
        EXPECT_LE(a, previous);
        previous = a;
    }
    EXPECT_EQ(canvas.ColorAt({30, 57}).a, 0);

    canvas.Clear(RED);
    canvas.Erase(Shape::Circle({30, 30}, 5));
    EXPECT_EQ(canvas.ColorAt({30, 30}).a, 0);
    EXPECT_EQ(canvas.ColorAt({45, 30}), RED);
}

TEST(Canvas, ScaleAddsPixelsButPaintersKeepDrawingInUnits) {
    Canvas canvas(10, 10, 3);
    ASSERT_EQ(canvas.PixelWidth(), 30);
    canvas.FillCircle({5, 5}, 3, RED);
    EXPECT_EQ(canvas.PixelAt(15, 15), RED);
    EXPECT_EQ(canvas.PixelAt(15, 4).a, 0);  // 1.5 units from the top: outside r = 3
    EXPECT_EQ(canvas.ColorAt({5, 2.5f}), RED);
}

TEST(Canvas, ExportsStraightAlphaRgbaWithTheColourBledUnderClearNeighbours) {
    Canvas canvas(4, 1);
    canvas.FillRect({0, 0, 1, 1}, Color{1, 0, 0, 0.5f});
    auto rgba = canvas.ToRgba();
    ASSERT_EQ(rgba.size(), 4u);
    EXPECT_EQ(rgba[0], 0xFF000080u);  // not darkened by premultiplying
    EXPECT_EQ(rgba[1], 0xFF000000u);  // clear, but red underneath for filtering
    EXPECT_EQ(rgba[2], 0u);           // too far to matter
}

// A large sprite is painted band by band; seams between bands must not show anywhere: not in
// shapes crossing them, gradients, shadows, cut-outs, a cleared background or the bled edges.
TEST(Canvas, APicturePaintedInBandsIsThePicturePaintedWhole) {
    auto painter = [](Canvas& c) {
        c.Clear(Color{0, 0, 1, 0.25f});
        c.Shadow(Shape::Circle({10, 12}, 6), {1, 2}, 2, Color{0, 0, 0, 0.5f});
        c.FillCircle({10, 12}, 6, Brush::Linear({0, 0}, RED, {0, 24}, Color{0, 1, 0, 1}));
        c.Erase(Shape::Ring({10, 12}, 2, 3));
        c.StrokeRoundedRect({2, 1, 16, 20}, 3, 1.5f, Brush::Radial({10, 10}, 8, RED, Color{1, 1, 0, 0.5f}));
        c.DrawLine({0, 23}, {19, 0}, 0.5f, Color{1, 1, 1, 1});
    };
    Canvas whole(20, 24, 2.5f);
    painter(whole);
    int width = 0, height = 0;
    for (int bandRows : {1, 7, 13, 0}) {
        auto banded = Canvas::PaintRgba(20, 24, 2.5f, painter, width, height, bandRows);
        EXPECT_EQ(width, whole.PixelWidth());
        EXPECT_EQ(height, whole.PixelHeight());
        EXPECT_EQ(banded, whole.ToRgba()) << bandRows << " rows a band";
    }
}

TEST(Canvas, BleedsUnderClearPixelsAllRoundButNoFurther) {
    std::vector<std::uint32_t> rgba(5 * 5, 0);
    rgba[2 * 5 + 2] = 0x10203040u;
    Canvas::BleedEdges(rgba, 5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            bool centre = x == 2 && y == 2;
            bool ring = !centre && std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1;
            EXPECT_EQ(rgba[static_cast<std::size_t>(y) * 5 + x], centre ? 0x10203040u
                                                                 : ring ? 0x10203000u
                                                                        : 0u)
                << x << "," << y;
        }
}

// Painting steps over pixels the distance shows to be outside a shape or well inside it; every
// pixel must still come out as if each were asked: alpha is the coverage of its centre.
TEST(Canvas, EveryPixelIsCoveredAsItsOwnDistanceSays) {
    const float scale = 3;
    const Shape shapes[] = {Shape::RoundedRect({3, 4, 30, 20}, 6),
                            Shape::Circle({20, 16}, 11),
                            Shape::Ring({20, 16}, 5, 12),
                            Shape::Capsule({4, 26}, {34, 6}, 3),
                            Shape::Polygon({{2, 2}, {36, 4}, {20, 14}, {34, 28}, {4, 26}}),
                            Shape::Ellipse({20, 16}, {15, 7})};
    auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    for (std::size_t s = 0; s < std::size(shapes); ++s) {
        const Shape& shape = shapes[s];
        for (int op = 0; op < 4; ++op) {
            SCOPED_TRACE(testing::Message() << "shape " << s << " op " << op);
            Canvas c(40, 32, scale);
            if (op == 3) c.Clear(RED);
            if (op == 0) c.Fill(shape, RED);
            if (op == 1) c.Stroke(shape, 2, RED);
            if (op == 2) c.Shadow(shape, {1, 2}, 3, RED);
            if (op == 3) c.Erase(shape);
            int wrong = 0;
            for (int py = 0; py < c.PixelHeight(); ++py)
                for (int px = 0; px < c.PixelWidth(); ++px) {
                    Vec2 p{(px + 0.5f) / scale, (py + 0.5f) / scale};
                    float want = 0;
                    if (op == 0 || op == 3) want = clamp(0.5f - shape.Distance(p) * scale);
                    if (op == 1) want = clamp(0.5f - (std::fabs(shape.Distance(p)) - 1) * scale);
                    if (op == 2) {
                        float t = clamp((shape.Offset({1, 2}).Distance(p) + 3) / 6);
                        want = 1 - t * t * (3 - 2 * t);
                    }
                    if (op == 3) want = 1 - want;
                    wrong += std::fabs(c.PixelAt(px, py).a - want) > 1e-4f;  // rounding only
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}
