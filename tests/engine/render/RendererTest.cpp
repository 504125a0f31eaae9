#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Headless.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using engine::Camera;
using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using engine::SpriteLibrary;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

const Color BACKGROUND{0, 0, 1};
const Color RED{1, 0, 0}, GREEN{0, 1, 0}, YELLOW{1, 1, 0}, WHITE{1, 1, 1}, GREY{0.5f, 0.5f, 0.5f};

// 90 × 160 pixels showing 9 × 16 world units: 10 pixels per unit, the origin at the centre.
struct World10 : Headless {
    World10() : Headless(90, 160) {
        auto& camera = world.CreateObject("Camera").AddComponent<Camera>();
        camera.SetOrthographicSize(8);
        camera.SetBackgroundColor(BACKGROUND);
    }
    ShapeRenderer& Square(const char* name, Vec3 position, float size, Color color, int order) {
        GameObject& o = world.CreateObject(name);
        o.SetPosition(position);
        auto& shape = o.AddComponent<ShapeRenderer>(ShapeKind::Rectangle, Vec2{size, size}, color);
        shape.SetSortingOrder(order);
        return shape;
    }
    Color World(float x, float y) const { return At(45 + x * 10, 80 + y * 10); }
    // A 4-unit square sprite at the origin, its left half red and its right half green (with a white
    // spot in the right half's upper part when asked), for seeing where a draw puts each part.
    SpriteRenderer& Halves(bool spot = false) {
        SpriteLibrary::RegisterPainted("halves", 40, 40,
                                       [spot](Canvas& c) {
                                           c.Clear(GREEN);
                                           c.FillRect({0, 0, 20, 40}, RED);
                                           if (spot) c.FillCircle({30, 10}, 6, WHITE);
                                       },
                                       {{0.5f, 0.5f}, 10});
        return world.CreateObject("halves").AddComponent<SpriteRenderer>("halves");
    }
};

}  // namespace

TEST(Renderer, DrawsBackgroundThenWorldBySortingOrderDepthAndCreationThenLayers) {
    World10 w;
    w.Square("nearer", {0, 0, -1}, 2, YELLOW, 1);
    w.Square("farther, created later", {0, 0, 0}, 4, RED, 1);
    w.Square("same order and depth, created later", {1.5f, 0, 0}, 1, WHITE, 1);
    w.Square("lower order, created last", {0, 0, 0}, 6, GREEN, 0);
    // Layers draw in screen pixels above the world, by order whatever order they were added in.
    w.renderer->AddOverlay([](engine::RenderContext& c) { c.FillRect({0, 0, 10, 10}, WHITE); });
    w.renderer->AddLayer(engine::Renderer::UI_LAYER, [](engine::RenderContext& c) { c.FillRect({0, 0, 20, 20}, GREY); });
    w.Frame();

    EXPECT_TRUE(Near(w.World(0, 0), YELLOW));
    EXPECT_TRUE(Near(w.World(1.5f, 0), WHITE));
    EXPECT_TRUE(Near(w.World(-1.5f, 0), RED));
    EXPECT_TRUE(Near(w.World(-2.6f, 0), GREEN));
    EXPECT_TRUE(Near(w.World(0, 6), BACKGROUND));
    EXPECT_TRUE(Near(w.At(5, 5), WHITE));
    EXPECT_TRUE(Near(w.At(15, 15), GREY));
    EXPECT_EQ(w.renderer->LastDrawCount(), 4);
}

// The renderers are looked for again only after something that could change what is found: each
// frame below follows one such change and must draw exactly what is there, never a renderer gone.
TEST(Renderer, EachFrameDrawsTheRenderersThereAfterAnyChange) {
    World10 w;
    ShapeRenderer& red = w.Square("red", {-2, 0, 0}, 2, RED, 0);
    w.Frame();
    EXPECT_EQ(w.renderer->LastDrawCount(), 1);

    ShapeRenderer& green = w.Square("green", {2, 0, 0}, 2, GREEN, 0);
    w.Frame();
    EXPECT_EQ(w.renderer->LastDrawCount(), 2);
    EXPECT_TRUE(Near(w.World(2, 0), GREEN));

    green.SetEnabled(false);
    w.Frame();
    EXPECT_EQ(w.renderer->LastDrawCount(), 1);
    EXPECT_TRUE(Near(w.World(2, 0), BACKGROUND));

    green.SetEnabled(true);
    red.GetGameObject().SetActive(false);
    w.Frame();
    EXPECT_EQ(w.renderer->LastDrawCount(), 1);
    EXPECT_TRUE(Near(w.World(-2, 0), BACKGROUND));
    EXPECT_TRUE(Near(w.World(2, 0), GREEN));

    // Destroyed, then freed at the frame's end: neither that frame nor the next draws it.
    w.world.Destroy(&green.GetGameObject());
    w.Frame();
    EXPECT_EQ(w.renderer->LastDrawCount(), 0);
    w.Frame();
    EXPECT_EQ(w.renderer->LastDrawCount(), 0);
    EXPECT_TRUE(Near(w.World(2, 0), BACKGROUND));
}

TEST(Renderer, ScreenshotWritesThePictureOfTheGameView) {
    World10 w;
    w.Square("red", {0, 0, 0}, 2, RED, 0);
    auto path = std::filesystem::temp_directory_path() / "huefall-render-test" / "shot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(w.renderer->SaveScreenshot(w.world, path.string()));
    // A PNG of the view's size: the signature, then the header chunk's width and height.
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> head(24);
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(head.data()), 24));
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), 90);
    EXPECT_EQ(be32(20), 160);
    w.pixels = w.renderer->ReadPixels();
    EXPECT_TRUE(Near(w.World(0, 0), RED));  // what was saved is what was drawn
}

TEST(Renderer, AMissingSpriteLogsOneLineAndDrawsNothing) {
    engine::LogCapture log;
    World10 w;
    w.world.CreateObject("ghost").AddComponent<SpriteRenderer>("Sprites/NoSuchSprite");
    w.Frame();
    w.Frame();
    EXPECT_EQ(log.Count("Sprite not found: Sprites/NoSuchSprite"), 1);
    EXPECT_TRUE(Near(w.World(0, 0), BACKGROUND));
}

TEST(Renderer, PaintedSpritesArePaintedOnFirstDrawAndAgainOnlyWhenInvalidated) {
    World10 w;
    int paints = 0;
    SpriteLibrary::RegisterPainted("dot", 40, 40, [&](Canvas& c) {
        ++paints;
        c.FillCircle({20, 20}, 20, RED);
    }, {{0.5f, 0.5f}, 10});
    auto& sprite = w.world.CreateObject("dot").AddComponent<SpriteRenderer>("dot");
    EXPECT_EQ(paints, 0);
    w.Frame();
    w.Frame();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(Near(w.World(0, 0), RED));
    EXPECT_TRUE(Near(w.World(1.8f, 1.8f), BACKGROUND));  // outside the circle, inside its square

    SpriteLibrary::Invalidate("dot");
    w.Frame();
    EXPECT_EQ(paints, 2);
    // A tint multiplies the sprite's colours; a shared material's _Color multiplies again.
    sprite.SetColor({1, 1, 1, 0.5f});
    auto material = std::make_shared<engine::Material>("liquid");
    material->SetColor("_Color", {0, 0, 0, 1});
    sprite.SetSharedMaterial(material);
    w.Frame();
    EXPECT_TRUE(Near(w.World(0, 0), Color{0, 0, 0.5f}));  // half-clear black over blue
    EXPECT_EQ(paints, 2);
}

// A few pixels of one colour stretched far past the screen (a backdrop made to cover any shape of
// screen): drawn as a fill, at any turn, and painted once at their own size, never at the draw's.
TEST(Renderer, AFlatSpriteStretchedPastTheScreenIsFilledWithItsColourAndPaintedOnce) {
    World10 w;
    int paints = 0, widest = 0;
    SpriteLibrary::RegisterPainted(
        "backdrop", 4, 4,
        [&](Canvas& c) {
            ++paints;
            widest = std::max(widest, c.PixelWidth());
            c.Clear(WHITE);
        },
        engine::SpriteOptions::Flat());
    GameObject& o = w.world.CreateObject("backdrop");
    o.SetLocalScale({500, 500, 1});  // 2,000 units across, the view 9 × 16
    o.AddComponent<SpriteRenderer>("backdrop").SetColor({1, 1, 1, 0.5f});
    for (float degrees : {0.0f, 30.0f}) {
        SCOPED_TRACE(degrees);
        o.SetRotation(degrees);
        w.Frame();
        for (Vec2 p : {Vec2{0, 0}, Vec2{-4.4f, -7.9f}, Vec2{4.4f, 7.9f}})
            EXPECT_TRUE(Near(w.World(p.x, p.y), Color{0.5f, 0.5f, 1}));  // half-clear white over blue
    }
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(widest, 4);
}

// In software a stretched part of a sprite is resampled into a kept copy; a part of one colour (a
// card's middle and edges, popping in at a new size every frame) is filled instead, holding none.
TEST(Renderer, StretchedPartsOfOneColourAreFilledTintedAndKeepNoCopy) {
    World10 w;
    SpriteLibrary::RegisterPainted("card", 12, 12,
                                   [](Canvas& c) {
                                       c.Clear(Color{1, 1, 1, 0.5f});
                                       for (Vec2 corner : {Vec2{0, 0}, Vec2{9, 0}, Vec2{0, 9}, Vec2{9, 9}})
                                           c.FillRect({corner.x, corner.y, 3, 3}, RED);
                                   },
                                   {{0.5f, 0.5f}, 10, {4, 4, 4, 4}});
    GameObject& card = w.world.CreateObject("card");
    auto& renderer = card.AddComponent<SpriteRenderer>("card");
    renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
    renderer.SetColor(YELLOW);
    for (float size : {6.0f, 7.0f, 8.0f, 9.0f}) {
        SCOPED_TRACE(size);
        renderer.SetSize({size, size});
        bool steady = size >= 8;
        w.Frame();
        EXPECT_TRUE(Near(w.World(0, 0), Color{0.5f, 0.5f, 0.5f}));  // half-clear yellow over blue
        EXPECT_TRUE(Near(w.World(size / 2 - 0.4f, 0), Color{0.5f, 0.5f, 0.5f}));  // an edge
        EXPECT_TRUE(Near(w.World(0.05f - size / 2, 0.05f - size / 2), RED));      // a corner
        // Only the tinted corners, once a third frame in a row draws them the same.
        EXPECT_EQ(w.renderer->Backend()->Copies().Count(), steady ? 4u : 0u);
    }
}

// Placed at fractions of a pixel and sized to fractions, an upright nine-slice's parts share their
// pixel edges: a translucent card shows no line drawn twice or left out between its parts. Untinted,
// its parts are blended straight from its image, corners at their own size, and keep no copy.
TEST(Renderer, ASlicedSpriteAtFractionalPlacesMeetsWithoutSeams) {
    World10 w;
    SpriteLibrary::RegisterPainted("veil", 12, 12,
                                   [](Canvas& c) {
                                       c.Clear(Color{1, 1, 1, 0.5f});
                                   },
                                   {{0.5f, 0.5f}, 10, {4, 4, 4, 4}});
    GameObject& o = w.world.CreateObject("veil");
    auto& veil = o.AddComponent<SpriteRenderer>("veil");
    veil.SetDrawMode(engine::SpriteDrawMode::Sliced);
    for (Vec2 at : {Vec2{0.03f, 0.07f}, Vec2{0.37f, -0.21f}, Vec2{-0.55f, 0.45f}})
        for (float size : {3.33f, 5.71f}) {
            SCOPED_TRACE(at.x * 100 + size);
            o.SetPosition({at.x, at.y, 0});
            veil.SetSize({size, size * 1.3f});
            w.Frame();
            // Along the middle row and column, every pixel well inside is half white over blue.
            for (float t = -0.45f; t <= 0.45f; t += 0.01f) {
                EXPECT_TRUE(Near(w.World(at.x + t * size, at.y), Color{0.5f, 0.5f, 1})) << t;
                EXPECT_TRUE(Near(w.World(at.x, at.y + t * size * 1.3f), Color{0.5f, 0.5f, 1})) << t;
            }
        }
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.renderer->Backend()->Copies().Count(), 0u);
}

// A sprite turned to any angle is sampled straight from its image: its halves land where the turn
// puts them, flips and tint included, and nothing is drawn beyond its edges.
TEST(Renderer, ATurnedSpriteShowsEachPartWhereTheTurnPutsIt) {
    World10 w;
    SpriteRenderer& sprite = w.Halves();
    GameObject& o = sprite.GetGameObject();
    struct Case {
        float degrees;
        bool flipX;
        Vec2 red, green, outside;  // world points
    };
    const Case cases[] = {
        {90, false, {0.5f, -1.5f}, {-0.5f, 1.5f}, {0, 2.3f}},
        {90, true, {-0.5f, 1.5f}, {0.5f, -1.5f}, {-2.3f, 0}},
        {30, false, {-0.866f, -0.5f}, {0.616f, 0.933f}, {1.99f, 1.15f}},
        {-135, false, {1.2f, 0.1f}, {-1.2f, -0.1f}, {2.1f, -2.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees + (c.flipX ? 1000 : 0));
        o.SetRotation(c.degrees);
        sprite.SetFlipX(c.flipX);
        sprite.SetColor({1, 1, 1, 0.5f});
        w.Frame();
        EXPECT_TRUE(Near(w.World(c.red.x, c.red.y), Color{0.5f, 0, 0.5f}));  // half-clear over blue
        EXPECT_TRUE(Near(w.World(c.green.x, c.green.y), Color{0, 0.5f, 0.5f}));
        EXPECT_TRUE(Near(w.World(c.outside.x, c.outside.y), BACKGROUND));
    }
}

// Held still, a turned sprite of some size is drawn from a kept copy from the third frame, the same
// to a level; a small one (a confetti piece) keeps none.
TEST(Renderer, ATurnedSpriteHeldStillIsDrawnFromAKeptCopyTheSameToALevel) {
    World10 w;
    SpriteRenderer& sprite = w.Halves(true);
    GameObject& o = sprite.GetGameObject();
    sprite.SetColor({1, 1, 1, 0.5f});
    for (float degrees : {30.0f, 90.0f, -135.0f}) {
        SCOPED_TRACE(degrees);
        o.SetLocalScale({2, 2, 1});
        o.SetRotation(degrees);
        w.Frame();
        std::vector<std::uint32_t> sampled = w.pixels;
        w.Frame();
        w.Frame();
        EXPECT_EQ(w.renderer->Backend()->Copies().Count(), 1u);
        int different = 0;  // the copy's fixed-point walk may round a weight the other way
        for (std::size_t i = 0; i < sampled.size(); ++i)
            for (int shift : {0, 8, 16, 24})
                different += std::abs(static_cast<int>(sampled[i] >> shift & 0xFF) -
                                      static_cast<int>(w.pixels[i] >> shift & 0xFF)) > 1;
        EXPECT_EQ(different, 0);
    }
    o.SetLocalScale({0.5f, 0.5f, 1});  // 20 pixels across; the last copy goes once not drawn
    for (int frame = 0; frame < 40; ++frame) w.Frame();
    EXPECT_EQ(w.renderer->Backend()->Copies().Count(), 0u);
}

// A sprite drawn a little larger than its texture is resampled: in its first frame straight into
// the screen, from the second from a kept copy. The two must look the same, flipped too.
TEST(Renderer, AStretchedSpriteLooksTheSameDrawnOnceAsFromItsKeptCopy) {
    World10 w;
    SpriteRenderer& sprite = w.Halves(true);
    GameObject& o = sprite.GetGameObject();
    o.SetLocalScale({1.2f, 1.15f, 1});  // under the 30 % that paints it again
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        sprite.SetFlipX(flip);
        sprite.SetColor({1, 1, 1, 0.8f});
        w.Frame();
        std::vector<std::uint32_t> once = w.pixels;
        w.Frame();
        w.Frame();
        ASSERT_GT(w.renderer->Backend()->Copies().Count(), 0u);  // the third frame's is kept
        int different = 0;
        for (std::size_t i = 0; i < once.size(); ++i)
            for (int shift : {8, 16, 24})
                different += std::abs(static_cast<int>(once[i] >> shift & 0xFF) -
                                      static_cast<int>(w.pixels[i] >> shift & 0xFF)) > 12;
        EXPECT_EQ(different, 0);
        EXPECT_TRUE(Near(w.World(flip ? 1.5f : -1.5f, 0), Color{0.8f, 0, 0.2f}));  // red, 80 % over blue
    }
}

TEST(Renderer, APreparedSpriteIsPaintedAsItsFirstDrawWouldAndNotAgainUpToThatSize) {
    World10 w;
    int paints = 0;
    auto dot = [&](Canvas& c) {
        ++paints;
        c.FillCircle({20, 20}, 20, RED);
    };
    // 40 pixels at their natural size of 4 units; a twin is left to its first draw.
    SpriteLibrary::RegisterPainted("dot", 40, 40, dot, {{0.5f, 0.5f}, 10});
    SpriteLibrary::RegisterPainted("twin", 40, 40, dot, {{0.5f, 0.5f}, 10});
    // 1.5 times its own pixels: a sprite painted at its natural size would be painted again there.
    ASSERT_TRUE(w.renderer->PrepareSprite("dot", {60, 60}));
    EXPECT_EQ(paints, 1);
    auto& prepared = w.world.CreateObject("dot").AddComponent<SpriteRenderer>("dot");
    auto& twin = w.world.CreateObject("twin").AddComponent<SpriteRenderer>("twin");
    twin.SetSize({6, 6});
    w.Frame();
    EXPECT_EQ(paints, 2);  // the twin's
    EXPECT_EQ(SpriteLibrary::Get("dot")->TextureScale(), SpriteLibrary::Get("twin")->TextureScale());
    // A pop-in from there down to its natural size and below.
    for (float units : {6.0f, 5.0f, 4.0f, 2.0f}) {
        prepared.SetSize({units, units});
        w.Frame();
    }
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(Near(w.World(0, 0), RED));
    // Far larger than it was prepared for, it is painted again, sharper.
    prepared.SetSize({12, 12});
    w.Frame();
    EXPECT_EQ(paints, 3);
}

// A large sprite prepared a band a call: its painter runs once a band, the texture comes with the
// last call and is the one a draw would have painted, and a draw that comes first paints it whole.
TEST(Renderer, ASpritePreparedABandAtATimeEndsAsItsFirstDrawWouldPaintIt) {
    World10 w;
    std::map<std::string, int> paints;
    for (const char* name : {"banded", "whole", "drawn first"})
        SpriteLibrary::RegisterPainted(name, 600, 600,
                                       [&paints, name](Canvas& c) {
                                           ++paints[name];
                                           c.FillCircle({300, 300}, 300, RED);
                                       },
                                       {{0.5f, 0.5f}, 100});
    int calls = 1;
    while (!w.renderer->PrepareSpriteBand("banded", {600, 600})) ++calls;
    EXPECT_GT(calls, 1);
    EXPECT_EQ(paints["banded"], calls);
    ASSERT_TRUE(w.renderer->PrepareSprite("whole", {600, 600}));
    EXPECT_EQ(paints["whole"], calls);  // one pass per band as well, all at once
    EXPECT_EQ(SpriteLibrary::Get("banded")->TextureScale(), SpriteLibrary::Get("whole")->TextureScale());
    EXPECT_TRUE(w.renderer->PrepareSpriteBand("banded", {600, 600}));  // nothing more to paint
    w.world.CreateObject("banded").AddComponent<SpriteRenderer>("banded");
    w.Frame();
    EXPECT_EQ(paints["banded"], calls);
    EXPECT_TRUE(Near(w.World(0, 0), RED));

    ASSERT_FALSE(w.renderer->PrepareSpriteBand("drawn first", {600, 600}));
    // Drawn over 600 screen pixels, as it was being prepared for.
    w.world.CreateObject("drawn first").AddComponent<SpriteRenderer>("drawn first").SetSize({60, 60});
    w.Frame();
    EXPECT_EQ(paints["drawn first"], 1 + calls);
    EXPECT_TRUE(w.renderer->PrepareSpriteBand("drawn first", {600, 600}));
    EXPECT_EQ(paints["drawn first"], 1 + calls);

    // A layered sprite: its base a band a call, its small overlay with the last.
    SpriteLibrary::RegisterPainted("spot", 20, 20, [&paints](Canvas& c) {
        ++paints["spot"];
        c.Clear(WHITE);
    });
    SpriteLibrary::RegisterLayered("layered", "whole", {{"spot", engine::Rect{290, 290, 20, 20}}});
    SpriteLibrary::Get("whole")->Invalidate();
    paints["whole"] = 0;
    int layeredCalls = 1;
    while (!w.renderer->PrepareSpriteBand("layered", {600, 600})) ++layeredCalls;
    EXPECT_EQ(layeredCalls, calls);
    EXPECT_EQ(paints["whole"], calls);
    EXPECT_EQ(paints["spot"], 1);
}

TEST(Renderer, PreparingNeedsASpriteAndARendererThatDrawsFrames) {
    World10 w;
    int paints = 0;
    SpriteLibrary::RegisterPainted("dot", 40, 40, [&](Canvas&) { ++paints; });
    EXPECT_FALSE(w.renderer->PrepareSprite("Sprites/NoSuchSprite", {40, 40}));
    // A run that draws no frames (fast headless) holds no textures it would never draw.
    w.renderer->SetDrawing(false);
    EXPECT_FALSE(w.renderer->PrepareSprite("dot", {40, 40}));
    EXPECT_EQ(paints, 0);
}

TEST(SpriteRenderer, ALookPreparedForItsRendererIsPaintedAsItsFirstDrawThereWouldPaintIt) {
    using engine::SpriteDrawMode;
    struct Case {
        const char* what;
        SpriteDrawMode mode;
        Vec2 size;  // {0, 0}: the drawn sprite's own
        Vec3 scale;
    };
    // At 10 pixels per unit each is drawn clearly larger than its natural 40 pixels, so a look
    // prepared at any other size would be painted again when swapped in.
    const Case cases[] = {
        {"its own size, not the replaced look's; mirrored", SpriteDrawMode::Simple, {}, {-1.5f, 1.5f, 1}},
        {"stretched over the renderer's size", SpriteDrawMode::Simple, {8, 8}, {1, 1, 1}},
        {"nine-sliced: the sprite's own density", SpriteDrawMode::Sliced, {8, 8}, {1.5f, 1.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World10 w;
        int paints = 0;
        auto paint = [&](Canvas& canvas) {
            ++paints;
            canvas.FillCircle({20, 20}, 20, RED);
        };
        engine::SpriteOptions options{{0.5f, 0.5f}, 10, {10, 10, 10, 10}};
        auto blank = [](Canvas&) {};
        SpriteLibrary::RegisterPainted("up", 20, 20, blank, options);
        SpriteLibrary::RegisterPainted("down", 40, 40, paint, options);
        SpriteLibrary::RegisterPainted("twin", 40, 40, paint, options);
        auto look = [&](const char* sprite) -> SpriteRenderer& {
            GameObject& o = w.world.CreateObject(sprite);
            o.SetLocalScale(c.scale);
            auto& renderer = o.AddComponent<SpriteRenderer>(sprite);
            renderer.SetDrawMode(c.mode);
            renderer.SetSize(c.size);
            return renderer;
        };
        SpriteRenderer& button = look("up");
        look("twin");  // left to its first draw
        ASSERT_TRUE(button.PrepareAs("down"));
        EXPECT_EQ(paints, 1);
        w.Frame();
        button.SetSprite("down");
        w.Frame();
        EXPECT_EQ(paints, 2);  // the twin's
        EXPECT_EQ(SpriteLibrary::Get("down")->TextureScale(), SpriteLibrary::Get("twin")->TextureScale());
    }
}

TEST(SpriteRenderer, BoundsFollowThePivotScaleAndRotation) {
    World10 w;
    SpriteLibrary::RegisterPainted("bar", 100, 50, [](Canvas&) {}, {{0, 0}, 100});
    GameObject& o = w.world.CreateObject("bar");
    auto& sprite = o.AddComponent<SpriteRenderer>("bar");
    o.SetPosition({1, 2, 0});
    o.SetLocalScale({2, 2, 1});
    engine::Bounds b = sprite.Bounds();
    EXPECT_NEAR(b.Min().x, 1, 1e-4f);
    EXPECT_NEAR(b.Min().y, 2, 1e-4f);
    EXPECT_NEAR(b.size.x, 2, 1e-4f);
    EXPECT_NEAR(b.size.y, 1, 1e-4f);
    EXPECT_TRUE(b.Contains(Vec3{2.9f, 2.9f, 0}));
    EXPECT_FALSE(b.Contains(Vec3{3.1f, 2.5f, 0}));

    o.SetRotation(90);
    b = sprite.Bounds();
    EXPECT_NEAR(b.size.x, 1, 1e-4f);
    EXPECT_NEAR(b.size.y, 2, 1e-4f);
    EXPECT_NEAR(b.Max().x, 1, 1e-4f);  // swung up and to the left of the pivot

    // A renderer's own material is a copy: the shared one, and its other users, are untouched.
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor("_StrokeColor", RED);
    sprite.SetSharedMaterial(shared);
    sprite.GetMaterial()->SetColor("_StrokeColor", GREEN);
    EXPECT_EQ(shared->GetColor("_StrokeColor"), RED);
    EXPECT_EQ(sprite.GetMaterial()->GetColor("_StrokeColor"), GREEN);
}

// Upright, mirrored, upside down, stretched, a quarter turned and stretched far past the view: the
// first four are blended by the engine, the last two by SDL from a copy made on demand; every one
// lands the right half in the right place.
TEST(SpriteRenderer, HalvesLandWhereTheTransformPutsThem) {
    struct Case {
        const char* what;
        float rotation;
        Vec3 scale;
        Vec2 redAt, greenAt;
    };
    const Case cases[] = {
        {"upright", 0, {1, 1, 1}, {-1, 0}, {1, 0}},
        {"mirrored", 0, {-1, 1, 1}, {1, 0}, {-1, 0}},
        {"upside down", 180, {1, 1, 1}, {1, 0}, {-1, 0}},
        {"stretched", 0, {1.5f, 1.5f, 1}, {-2.6f, 0}, {2.6f, 0}},
        {"quarter turn", 90, {1, 1, 1}, {0, -1}, {0, 1}},
        {"far larger than the view", 0, {20, 20, 1}, {-3, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        World10 w;  // a fresh sprite library too
        SpriteLibrary::RegisterPainted("halves", 40, 20, [](Canvas& canvas) {
            canvas.FillRect({0, 0, 20, 20}, RED);
            canvas.FillRect({20, 0, 20, 20}, GREEN);
        }, {{0.5f, 0.5f}, 10});
        GameObject& o = w.world.CreateObject("halves");
        o.AddComponent<SpriteRenderer>("halves");
        o.SetRotation(c.rotation);
        o.SetLocalScale(c.scale);
        w.Frame();
        EXPECT_TRUE(Near(w.World(c.redAt.x, c.redAt.y), RED)) << c.what;
        EXPECT_TRUE(Near(w.World(c.greenAt.x, c.greenAt.y), GREEN)) << c.what;
    }
}

// Two light steps of one wheel: each shows its lamp where it lies, mirrored with the draw, and
// both draw from the one texture of their base.
TEST(Renderer, LayeredSpritesShareTheirBaseAndShowEachOverlayWhereItLies) {
    World10 w;
    int wheelPaints = 0, lampPaints = 0;
    SpriteLibrary::RegisterPainted("wheel", 40, 40,
                                   [&](Canvas& c) {
                                       ++wheelPaints;
                                       c.Clear(RED);
                                   },
                                   {{0.5f, 0.5f}, 10});
    SpriteLibrary::RegisterPainted("lamp", 10, 10, [&](Canvas& c) {
        ++lampPaints;
        c.Clear(GREEN);
    });
    ASSERT_TRUE(SpriteLibrary::RegisterLayered("top left", "wheel", {{"lamp", {0, 0, 10, 10}}}));
    ASSERT_TRUE(SpriteLibrary::RegisterLayered("bottom right", "wheel", {{"lamp", {30, 30, 10, 10}}}));
    EXPECT_FALSE(SpriteLibrary::RegisterLayered("nothing under", "no such sprite", {}));
    auto& sprite = w.world.CreateObject("wheel").AddComponent<SpriteRenderer>("top left");
    struct Case {
        const char* name;
        bool flipX;
        Vec2 green, red;
    };
    const Case cases[] = {
        {"top left", false, {-1.5f, 1.5f}, {1.5f, -1.5f}},
        {"top left", true, {1.5f, 1.5f}, {-1.5f, 1.5f}},
        {"bottom right", false, {1.5f, -1.5f}, {-1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        sprite.SetSprite(c.name);
        sprite.SetFlipX(c.flipX);
        w.Frame();
        EXPECT_TRUE(Near(w.World(c.green.x, c.green.y), GREEN)) << c.name << (c.flipX ? ", mirrored" : "");
        EXPECT_TRUE(Near(w.World(c.red.x, c.red.y), RED)) << c.name << (c.flipX ? ", mirrored" : "");
        EXPECT_TRUE(Near(w.World(0, 0), RED)) << c.name;
    }
    EXPECT_EQ(wheelPaints, 1);
    EXPECT_EQ(lampPaints, 1);
    EXPECT_EQ(SpriteLibrary::TextureBytes(), (40u * 40 + 10 * 10) * 4);
}

// A glow at half detail holds a quarter of the pixels and still covers its whole rectangle.
TEST(Renderer, SoftArtIsPaintedAtItsShareOfTheDrawnDensity) {
    World10 w;
    engine::SpriteOptions soft({0.5f, 0.5f}, 10);
    soft.detail = 0.5f;
    SpriteLibrary::RegisterPainted(
        "glow", 40, 40, [](Canvas& c) { c.Clear(YELLOW); }, soft);
    GameObject& glow = w.world.CreateObject("glow");
    glow.AddComponent<SpriteRenderer>("glow");
    w.Frame();
    EXPECT_FLOAT_EQ(SpriteLibrary::Get("glow")->TextureScale(), 0.5f);
    EXPECT_EQ(SpriteLibrary::TextureBytes(), 20u * 20 * 4);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-1.8f, 1.8f}, Vec2{1.8f, -1.8f}})
        EXPECT_TRUE(Near(w.World(p.x, p.y), YELLOW));
    // Turned, it is sampled every other pixel and doubled: a diamond 2.8 units from its centre
    // to each corner, in place.
    glow.SetRotation(45);
    w.Frame();
    for (Vec2 p : {Vec2{0, 0}, Vec2{2.1f, 0}, Vec2{0, -2.1f}, Vec2{-1.2f, 1.2f}})
        EXPECT_TRUE(Near(w.World(p.x, p.y), YELLOW)) << p.x << "," << p.y;
    for (Vec2 p : {Vec2{1.8f, 1.8f}, Vec2{-1.8f, -1.8f}, Vec2{3.1f, 0}})
        EXPECT_TRUE(Near(w.World(p.x, p.y), BACKGROUND)) << p.x << "," << p.y;
}

// Over the budget, textures not drawn for a couple of seconds go, least recently drawn first, and
// are painted again when next drawn; art prepared for a moment still to come stays.
TEST(Renderer, TexturesOverTheBudgetGoOnceIdleButPreparedArtStays) {
    World10 w;
    constexpr std::size_t TEXTURE = 40 * 40 * 4;
    const float density = SpriteLibrary::PaintScale();  // the budget is given at the reference density
    SpriteLibrary::SetTextureBudget(static_cast<std::size_t>(3 * TEXTURE / (density * density)));
    std::map<std::string, int> paints;
    std::map<std::string, SpriteRenderer*> drawn;
    for (const char* name : {"old", "older", "shown", "prepared"}) {
        SpriteLibrary::RegisterPainted(name, 40, 40,
                                       [&paints, name](Canvas& c) {
                                           ++paints[name];
                                           c.Clear(GREEN);
                                       },
                                       {{0.5f, 0.5f}, 10});
        drawn[name] = &w.world.CreateObject(name).AddComponent<SpriteRenderer>(name);
    }
    drawn["prepared"]->GetGameObject().SetActive(false);
    ASSERT_TRUE(w.renderer->PrepareSprite("prepared", {40, 40}));
    w.Frame();
    drawn["older"]->GetGameObject().SetActive(false);
    w.Frame();
    drawn["old"]->GetGameObject().SetActive(false);
    EXPECT_EQ(SpriteLibrary::TextureBytes(), 4 * TEXTURE);
    for (int frame = 0; frame < 200; ++frame) w.Frame();
    EXPECT_EQ(SpriteLibrary::TextureBytes(), 3 * TEXTURE);  // "older" went, "old" was enough to keep
    drawn["older"]->GetGameObject().SetActive(true);
    drawn["prepared"]->GetGameObject().SetActive(true);
    w.Frame();
    EXPECT_TRUE(Near(w.World(0, 0), GREEN));
    EXPECT_EQ(paints, (std::map<std::string, int>{{"old", 1}, {"older", 2}, {"shown", 1}, {"prepared", 1}}));
}
