#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <vector>

#include "../render/Headless.h"
#include "engine/liquid/MetaballRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

using engine::Blob;
using engine::Color;
using engine::MetaballRenderer;
using engine::Vec2;

namespace {

const Color BACKGROUND{0.1f, 0.1f, 0.4f};
const Color WATER{0.2f, 0.7f, 0.9f};

float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// 540 × 960 pixels over 6.75 × 12 world units: 80 pixels per unit, the origin at the centre.
struct LiquidScene : Headless {
    MetaballRenderer* liquid;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("water");

    LiquidScene() : Headless(540, 960) {
        auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(6);
        camera.SetBackgroundColor(BACKGROUND);
        liquid = &world.CreateObject("Liquid").AddComponent<MetaballRenderer>();
        material->SetColor("_Color", WATER);
        material->SetColor("_StrokeColor", WATER);  // the game sets both alike; the edge must still show
        liquid->SetSharedMaterial(material);
        liquid->SetOutlineWidth(6);  // 3 pixels at this size, so the band between edge and fill is measurable
    }
    static Vec2 Pixel(Vec2 world) { return {270 + world.x * 80, 480 + world.y * 80}; }
    Color AtWorld(Vec2 world) const {
        Vec2 p = Pixel(world);
        return At(p.x, p.y);
    }
    bool Wet(int x, int y) const { return !Near(At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), BACKGROUND, 0.04f); }
    // Screen pixels reachable from a start over pixels that are not background.
    std::vector<bool> Body(Vec2 fromWorld) const {
        std::vector<bool> seen(540 * 960, false);
        std::queue<std::pair<int, int>> open;
        Vec2 p = Pixel(fromWorld);
        open.push({static_cast<int>(p.x), static_cast<int>(p.y)});
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            if (x < 0 || y < 0 || x >= 540 || y >= 960 || seen[y * 540 + x] || !Wet(x, y)) continue;
            seen[y * 540 + x] = true;
            open.push({x + 1, y});
            open.push({x - 1, y});
            open.push({x, y + 1});
            open.push({x, y - 1});
        }
        return seen;
    }
    static bool Has(const std::vector<bool>& body, Vec2 world) {
        Vec2 p = Pixel(world);
        return body[static_cast<int>(p.y) * 540 + static_cast<int>(p.x)];
    }
};

}  // namespace

TEST(MetaballRenderer, TouchingCirclesMakeOneBodyWithADarkerOutlineAndALoneCircleStaysApart) {
    LiquidScene s;
    // A pile of five touching drops and one drop well away from it.
    s.liquid->Blobs() = {{{-0.5f, 0}, 0.2f}, {{-0.15f, 0}, 0.2f}, {{0.2f, 0}, 0.2f}, {{0.55f, 0}, 0.2f},
                         {{0, 0.3f}, 0.2f}, {{0, -2}, 0.2f}};
    s.Frame();

    EXPECT_TRUE(Near(s.AtWorld({0, 0}), WATER, 0.04f));
    // The fill reaches across the gaps between neighbours, not only around each centre.
    EXPECT_TRUE(Near(s.AtWorld({0.025f, 0}), WATER, 0.04f));
    std::vector<bool> pile = s.Body({0, 0});
    for (Vec2 c : {Vec2{-0.5f, 0}, Vec2{0.55f, 0}, Vec2{0, 0.3f}}) EXPECT_TRUE(LiquidScene::Has(pile, c));
    EXPECT_FALSE(LiquidScene::Has(pile, {0, -2}));
    EXPECT_TRUE(Near(s.AtWorld({0, -2}), WATER, 0.04f));
    EXPECT_TRUE(Near(s.AtWorld({0, -1}), BACKGROUND, 0.02f));

    // Walking in from the left: background, then the outline (darker than the fill), then the fill.
    int y = 480, first = -1;
    for (int x = 100; x < 270 && first < 0; ++x)
        if (s.Wet(x, y)) first = x;
    ASSERT_GT(first, 100);
    Color edge = s.At(static_cast<float>(first) + 1.5f, y + 0.5f);
    Color inner = s.At(static_cast<float>(first) + 8.5f, y + 0.5f);
    EXPECT_LT(Luma(edge), Luma(WATER) * 0.9f);
    EXPECT_TRUE(Near(inner, WATER, 0.04f));
    // A lone drop's edge lies at its radius.
    EXPECT_NEAR(first, 270 + (-0.5f - 0.2f) * 80, 2);
}

TEST(MetaballRenderer, TheBandUnderTheTopEdgeIsLighterThanTheBottomOfTheBody) {
    LiquidScene s;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j) s.liquid->Blobs().push_back({{-0.75f + i * 0.3f, -0.45f + j * 0.3f}, 0.2f});
    s.Frame();
    int top = -1, bottom = -1;
    for (int y = 700; y > 300; --y)
        if (s.Wet(270, y)) { top = y; break; }
    for (int y = 300; y < 700; ++y)
        if (s.Wet(270, y)) { bottom = y; break; }
    ASSERT_GT(top, bottom);
    Color underTop = s.At(270.5f, static_cast<float>(top) - 6);
    Color overBottom = s.At(270.5f, static_cast<float>(bottom) + 6);
    EXPECT_GT(Luma(underTop), Luma(overBottom) + 0.03f);
    EXPECT_TRUE(Near(overBottom, WATER, 0.04f));
}

TEST(MetaballRenderer, TheCoarseDefaultPutsTheEdgeWhereAFullResolutionFieldDoes) {
    std::vector<Blob> blobs;
    for (int i = 0; i < 40; ++i) blobs.push_back({{-1.2f + (i % 8) * 0.33f, -0.8f + (i / 8) * 0.29f + (i % 3) * 0.05f}, 0.17f});
    // Wet: more than half covered (green lies between the background's and the outline's).
    std::vector<bool> fine, coarse;
    for (bool full : {true, false}) {
        LiquidScene s;
        if (full) {
            s.liquid->SetTexelPixels(1);
            s.liquid->SetCellTexels(1);
        }
        s.liquid->Blobs() = blobs;
        s.Frame();
        std::vector<bool>& wet = full ? fine : coarse;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) wet.push_back(s.At(x + 0.5f, y + 0.5f).g > 0.33f);
    }
    int wet = 0, rim = 0, differ = 0;
    for (int y = 1; y < 959; ++y)
        for (int x = 1; x < 539; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * 540 + x;
            wet += fine[i];
            rim += fine[i] && !(fine[i - 1] && fine[i + 1] && fine[i - 540] && fine[i + 540]);
            differ += fine[i] != coarse[i];
        }
    EXPECT_GT(wet, 10000);
    // The edge moves by less than a pixel on average.
    EXPECT_LT(differ, rim);
}

TEST(MetaballRenderer, NothingIsDrawnWithoutCirclesAndANewMaterialColourShowsInTheSameFrame) {
    LiquidScene s;
    s.Frame();
    EXPECT_EQ(s.liquid->LastTileCount(), 0);
    EXPECT_TRUE(Near(s.AtWorld({0, 0}), BACKGROUND, 0.01f));

    // A source replaces the list and is asked every frame.
    int asked = 0;
    s.liquid->SetSource([&](std::vector<Blob>& out) {
        ++asked;
        out.push_back({{0, 0}, 0.4f});
    });
    s.Frame();
    EXPECT_TRUE(Near(s.AtWorld({0, 0}), WATER, 0.04f));
    const Color MIX{0.9f, 0.4f, 0.1f};
    s.material->SetColor("_Color", MIX);
    s.material->SetColor("_StrokeColor", MIX);
    s.Frame();
    EXPECT_TRUE(Near(s.AtWorld({0, 0}), MIX, 0.04f));
    EXPECT_EQ(asked, 2);

    // Circles wholly outside the clip rectangle draw nothing.
    s.liquid->SetClipRect(engine::Rect{1, 1, 2, 2});
    s.Frame();
    EXPECT_EQ(s.liquid->LastTileCount(), 0);
    EXPECT_TRUE(Near(s.AtWorld({0, 0}), BACKGROUND, 0.01f));
}
