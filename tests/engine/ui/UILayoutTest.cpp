#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITree.h"
#include "tests/engine/render/Headless.h"

using engine::Color;
using engine::Device;
using engine::GameObject;
using engine::UIRoot;
using engine::Vec2;

TEST(UIRoot, TheReferenceScreenFitsInsideEveryScreenShape) {
    struct Case {
        const char* name;
        int w, h;
        float pixelsPerUnit;
        Vec2 size;
    };
    const Case cases[] = {
        {"reference", 1080, 1920, 1, {1080, 1920}},
        {"desktop window", 540, 960, 0.5f, {1080, 1920}},
        {"tall phone", 1080, 2400, 1, {1080, 2400}},  // width kept, taller
        {"tablet", 768, 1024, 0.5333f, {1440, 1920}}, // height kept, wider
    };
    engine::World world;
    auto& root = world.CreateObject("UI").AddComponent<UIRoot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device::SetScreenSize(c.w, c.h);
        EXPECT_NEAR(root.PixelsPerUnit(), c.pixelsPerUnit, 1e-3f);
        EXPECT_NEAR(root.Size().x, c.size.x, 0.5f);
        EXPECT_NEAR(root.Size().y, c.size.y, 0.5f);
        Vec2 corner = root.ScreenToUI({0, static_cast<float>(c.h)});  // top-left
        EXPECT_NEAR(corner.x, -c.size.x / 2, 0.5f);
        EXPECT_NEAR(corner.y, c.size.y / 2, 0.5f);
    }
    Device::SetScreenSize(1080, 1920);
}

TEST(UIAnchor, SticksToItsCornerAndFollowsTheScreenWhenItChanges) {
    Device::SetScreenSize(1080, 1920);
    engine::World world;
    GameObject& root = world.CreateObject("UI");
    root.AddComponent<UIRoot>();
    GameObject& bar = world.CreateObject("Bar", &root);
    bar.SetLocalPosition({0, 100, 0});
    bar.SetLocalScale({2, 2, 1});
    GameObject& gem = world.CreateObject("Gems", &bar);
    gem.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopRight, Vec2{-60, -80});
    auto where = [&] { return engine::UIWidget::TransformOf(gem).Apply({0, 0}); };
    EXPECT_EQ(where(), (Vec2{480, 880}));  // in UI space, through the scaled, moved parent

    gem.SetLocalPosition({0, 0, 0});  // something else moves it: the anchor leaves it alone...
    world.Frame(1.0 / 60);
    EXPECT_EQ(where(), (Vec2{0, 100}));
    Device::SetScreenSize(1080, 2400);  // ...until the screen changes
    world.Frame(1.0 / 60);
    EXPECT_EQ(where(), (Vec2{480, 1120}));
    Device::SetScreenSize(1080, 1920);
}

TEST(UIWidget, TheDrawnAlphaMultipliesEveryAncestorsSoAScreenFadesAsOne) {
    Headless h(108, 192);  // a tenth of the reference: 0.1 pixel per UI unit
    auto& camera = h.world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor(Color::Black());
    GameObject& root = h.world.CreateObject("UI");
    root.AddComponent<UIRoot>();
    GameObject& screen = h.world.CreateObject("Screen", &root);
    auto& panel = screen.AddComponent<engine::UIPanel>();
    GameObject& card = h.world.CreateObject("Card", &screen);
    engine::SpriteLibrary::RegisterPainted("white", 10, 10, [](engine::Canvas& c) { c.Clear(Color::White()); });
    auto& sprite = card.AddComponent<engine::UISprite>("white");
    sprite.SetSize({1080, 1920});
    sprite.SetAlpha(0.5f);
    panel.SetAlpha(0.5f);
    h.Frame();
    EXPECT_NEAR(sprite.FinalAlpha(), 0.25f, 1e-6f);
    EXPECT_NEAR(h.At(54, 96).r, 0.25f, 0.02f);
    panel.SetAlpha(0);
    h.Frame();
    EXPECT_NEAR(h.At(54, 96).r, 0, 0.01f);
}

TEST(UISprite, SlicedKeepsItsCornersAndFilledShowsOnlyItsLeftPart) {
    Headless h(108, 192);  // 0.1 pixel per UI unit
    h.world.CreateObject("Camera").AddComponent<engine::Camera>().SetBackgroundColor(Color::Black());
    // 300 × 300 sprite pixels: a 100-pixel red frame around a green middle.
    engine::SpriteOptions options;
    options.border = {100, 100, 100, 100};
    engine::SpriteLibrary::RegisterPainted("frame", 300, 300, [](engine::Canvas& c) {
        c.Clear(Color{1, 0, 0});
        c.FillRect({100, 100, 100, 100}, Color{0, 1, 0});
    }, options);
    GameObject& root = h.world.CreateObject("UI");
    root.AddComponent<UIRoot>();
    GameObject& o = h.world.CreateObject("Frame", &root);
    auto& sprite = o.AddComponent<engine::UISprite>("frame");
    sprite.SetType(engine::UISpriteType::Sliced);
    sprite.SetSize({1000, 600});  // 100 × 60 pixels around the screen centre (54, 96)
    h.Frame();
    // Left-to-right along the middle row: 10 px of red border, the stretched green middle, 10 px
    // of red; the stretched middle may blend with the border within a texel of the seam.
    EXPECT_TRUE(Near(h.At(6, 96), {1, 0, 0}));
    EXPECT_TRUE(Near(h.At(20, 96), {0, 1, 0}, 0.1f));
    EXPECT_TRUE(Near(h.At(88, 96), {0, 1, 0}, 0.1f));
    EXPECT_TRUE(Near(h.At(101, 96), {1, 0, 0}));
    EXPECT_TRUE(Near(h.At(54, 70), {1, 0, 0}));   // the bottom border stays 10 px tall
    EXPECT_TRUE(Near(h.At(54, 84), {0, 1, 0}, 0.1f));
    EXPECT_TRUE(Near(h.At(54, 122), {1, 0, 0}));  // and so does the top one

    sprite.SetType(engine::UISpriteType::Filled);
    sprite.SetFillAmount(0.25f);
    h.Frame();
    EXPECT_TRUE(Near(h.At(6, 96), {1, 0, 0}));
    EXPECT_TRUE(Near(h.At(60, 96), {0, 0, 0}));  // past a quarter: nothing drawn
}

namespace {

// A UI with two sprites painted alike: one prepared, its twin left to its first draw. The prepared
// one must be painted once, and as the twin's first draw paints it.
struct PreparedTwins : Headless {
    explicit PreparedTwins(engine::UISpriteType spriteType)
        : Headless(108, 192), type(spriteType) {  // 0.1 px a unit
        engine::SpriteOptions options;
        options.border = {10, 10, 10, 10};
        auto paint = [this](engine::Canvas& c) {
            ++paints;
            c.Clear(Color::White());
        };
        for (const char* name : {"prepared", "twin"})
            engine::SpriteLibrary::RegisterPainted(name, 40, 40, paint, options);
        root = &world.CreateObject("UI");
        root->AddComponent<UIRoot>();
    }
    GameObject& Add(const char* sprite, GameObject& parent, Vec2 size, float degrees = 0) {
        GameObject& o = world.CreateObject(sprite, &parent);
        o.SetLocalRotation(degrees);
        auto& widget = o.AddComponent<engine::UISprite>(sprite);
        widget.SetType(type);
        widget.SetSize(size);
        return o;
    }
    void ExpectPaintedAlike() const {
        EXPECT_EQ(paints, 2);  // the twin's first draw
        EXPECT_EQ(engine::SpriteLibrary::Get("prepared")->TextureScale(),
                  engine::SpriteLibrary::Get("twin")->TextureScale());
    }

    engine::UISpriteType type;
    int paints = 0;
    GameObject* root = nullptr;
};

const engine::UISpriteType BOTH_TYPES[] = {engine::UISpriteType::Simple, engine::UISpriteType::Sliced};

}  // namespace

TEST(UISprite, APopInPreparedAtItsLargestScaleIsPaintedOnceAndAsItsFirstDrawWouldPaintIt) {
    for (engine::UISpriteType type : BOTH_TYPES) {
        SCOPED_TRACE(static_cast<int>(type));
        PreparedTwins h(type);
        // Under a group at half scale: 100 pixels across at rest, 150 as it pops in from 1.5.
        GameObject& group = h.world.CreateObject("Group", h.root);
        group.SetLocalScale({0.5f, 0.5f, 1});
        GameObject& prepared = h.Add("prepared", group, {2000, 2000});
        GameObject& lazy = h.Add("twin", group, {2000, 2000});
        ASSERT_TRUE(prepared.GetComponent<engine::UISprite>()->PrepareAtScale(prepared, 1.5f));
        EXPECT_EQ(h.paints, 1);
        for (float scale : {1.5f, 1.2f, 1.0f}) {
            prepared.SetLocalScale({scale, scale, 1});
            lazy.SetLocalScale({scale, scale, 1});
            h.Frame();
        }
        h.ExpectPaintedAlike();
    }
}

TEST(UISprite, PartsComingInFromNothingPreparedUnscaledPaintNothingOnceAtRest) {
    for (engine::UISpriteType type : BOTH_TYPES) {
        SCOPED_TRACE(static_cast<int>(type));
        PreparedTwins h(type);
        // A panel and a part of it, both tweened in from scale 0, the part turned.
        GameObject& panel = h.world.CreateObject("Panel", h.root);
        GameObject& prepared = h.Add("prepared", panel, {1500, 1500}, 30);
        GameObject& lazy = h.Add("twin", panel, {1500, 1500}, 30);
        for (GameObject* o : {&panel, &prepared, &lazy}) o->SetLocalScale({0, 0, 1});
        ASSERT_TRUE(prepared.GetComponent<engine::UISprite>()->PrepareUnscaled());
        EXPECT_EQ(h.paints, 1);
        for (GameObject* o : {&panel, &prepared, &lazy}) o->SetLocalScale({1, 1, 1});
        h.Frame();
        h.ExpectPaintedAlike();
    }
}
