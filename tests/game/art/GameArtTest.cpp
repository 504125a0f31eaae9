/*
 * Checks the game's painted art by drawing it and by measuring it. Level scenes are built to
 * collect the sprite names they use, and each name is then drawn alone in a small headless view
 * where the lit pixels are counted, so an unregistered name or a blank painting fails. The picture
 * glasses need no drawing: their outline, wall and fill-line geometry is tested directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "../../engine/render/Headless.h"
#include "../scenes/LevelScene.h"
#include "art/ArtNames.h"
#include "art/GameArt.h"
#include "art/GlassShapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"

using engine::SpriteLibrary;
using engine::Vec2;

namespace {

// Every sprite name a level scene draws with or switches to.
std::set<std::string> SpritesOf(const std::string& scene, int record) {
    // The scene lives only for this call. The set holds its own strings, so the names outlast the
    // objects they came from.
    LevelScene s({scene, record});
    std::set<std::string> names;
    for (auto* sprite : s.world.FindObjectsOfType<engine::SpriteRenderer>(true)) names.insert(sprite->SpriteName());
    for (auto* sprite : s.world.FindObjectsOfType<engine::UISprite>(true)) names.insert(sprite->SpriteName());
    for (auto* button : s.world.FindObjectsOfType<ReleaseButton>(true))
        for (const std::string& name : {button->SpriteOn1, button->SpriteOff1, button->SpriteOn2, button->SpriteOff2})
            names.insert(name);
    // Added by name, whether or not an object in the freshly built scene shows them yet.
    for (int i = 0; i < ArtName::CONFETTI_COUNT; ++i) names.insert(ArtName::Confetti(i));
    names.insert(ArtName::GEM);
    names.insert(ArtName::STAR);
    names.insert(ArtName::GEM_ICON);
    return names;
}

}  // namespace

TEST(GameArt, EverySpriteTheLevelsUseIsRegisteredAndPaintsSomethingVisible) {
    std::set<std::string> names;
    for (auto [scene, record] : {std::pair{"Game_4", 0}, {"Load", 20}})
        for (const std::string& name : SpritesOf(scene, record)) names.insert(name);
    // A floor on the count, so that scenes which build almost nothing cannot let the loop below
    // pass with little checked.
    EXPECT_GT(names.size(), 40u);

    Headless view(64, 64);
    // An eighth of the reference density: painting every sprite at full size takes seconds.
    SpriteLibrary::SetPaintScale(0.125f);
    auto& camera = view.world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.SetBackgroundColor({0, 0, 0, 1});
    RegisterGameArt();
    auto& renderer = view.world.CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
    for (const std::string& name : names) {
        ASSERT_TRUE(SpriteLibrary::Has(name)) << name;
        // Fit the sprite in the view and count what it lit.
        const engine::Sprite* sprite = SpriteLibrary::Get(name);
        Vec2 size = sprite->WorldSize();
        renderer.SetSprite(name);
        // Moves the object so that the sprite's middle, not its pivot, sits at the origin the
        // camera looks at. With pivot x 0 and width 2 the object goes to x -1 and the sprite spans
        // -1 to 1.
        renderer.GetGameObject().SetPosition(
            {(sprite->Pivot().x - 0.5f) * size.x, (sprite->Pivot().y - 0.5f) * size.y, 0});
        // Half the larger side would touch the edges of the square view; 0.55 leaves a margin. A
        // sprite 4 units tall gets 2.2 above and below the centre.
        camera.SetOrthographicSize(std::max(size.x, size.y) * 0.55f);
        view.Frame();
        int lit = 0;
        // The shift drops the lowest byte, so a pixel is lit when something in its upper 24 bits
        // is set.
        for (std::uint32_t p : view.pixels) lit += (p >> 8) != 0;
        EXPECT_GT(lit, 5) << name;
    }
    // The scale is static and would otherwise carry over into later tests of the same process.
    SpriteLibrary::SetPaintScale(1);
}

TEST(GameArt, PictureGlassesOpenAtTheTopAndTheirLinesCrossThem) {
    for (int order = 1; order <= GlassShapes::PICTURE_COUNT; ++order) {
        const PictureGlass& g = GlassShapes::Picture(order);
        SCOPED_TRACE(g.name);
        // Counter-clockwise, so the walls built on the walker's right stand outside.
        float area = 0;
        // The shoelace sum, twice the signed area and positive for counter-clockwise points: the
        // unit square from (0,0) through (1,0) gives 2. The modulo closes the outline from its
        // last point to its first.
        for (std::size_t i = 0; i < g.outline.size(); ++i) {
            Vec2 a = g.outline[i], b = g.outline[(i + 1) % g.outline.size()];
            area += a.x * b.y - b.x * a.y;
        }
        EXPECT_GT(area, 0);
        auto [lo, hi] = GlassShapes::Extent(g);
        EXPECT_NEAR(lo.y, 0, 0.02f);
        auto wall = GlassShapes::Vessel(g);
        // Asserted rather than expected, because front() and back() below need points to read.
        ASSERT_GE(wall.size(), 10u);
        // The walls end at the mouth's edges, left then right, high on the glass.
        EXPECT_NEAR(wall.front().x, -g.mouthHalfWidth, 0.01f);
        EXPECT_NEAR(wall.back().x, g.mouthHalfWidth, 0.01f);
        for (Vec2 end : {wall.front(), wall.back()}) EXPECT_GT(end.y, lo.y + (hi.y - lo.y) * 0.6f);
        // Nothing of the walls lies over the mouth.
        for (std::size_t i = 1; i + 1 < wall.size(); ++i)
            EXPECT_FALSE(std::fabs(wall[i].x) < g.mouthHalfWidth - 0.01f && wall[i].y > wall.front().y) << i;
        // Stops here on a wrong count, since both elements are indexed next; the lower line must
        // come first.
        ASSERT_EQ(g.lines.size(), 2u);
        EXPECT_LT(g.lines[0], g.lines[1]);
        for (float h : g.lines) EXPECT_FALSE(GlassShapes::Spans(g, h).empty()) << h;
    }
}
