// What the player sees of the reward screens, drawn by the headless renderer at half the reference
// size. Set HUEFALL_SCREENSHOT_DIR to also keep the frames as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UISprite.h"
#include "rewards/RewardArt.h"
#include "rewards/RouletteWidget.h"
#include "tests/engine/render/Headless.h"
#include "tests/game/rewards/RewardsTestWorld.h"

using engine::Color;
using engine::Vec2;

namespace {

constexpr int VIEW_WIDTH = 540;
constexpr int VIEW_HEIGHT = 960;
constexpr float PIXELS_PER_UNIT = 0.5f;
constexpr Vec2 WHEEL_CENTRE{0, 120};  // UI units: the card's place plus the wheel's in it

class RewardScreensLook : public testsupport::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        engine::RendererOptions options;
        options.width = VIEW_WIDTH;
        options.height = VIEW_HEIGHT;
        options.headless = true;
        renderer = &world->AddSubsystem<engine::Renderer>(options);
        // Only the frames looked at are drawn.
        renderer->SetDrawing(false);
        engine::UILayer::Install(*renderer, *world);
        auto& camera = world->CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetBackgroundColor({0.96f, 0.95f, 0.99f, 1});
    }
    void TearDown() override {
        RewardsTest::TearDown();
        engine::SpriteLibrary::Clear();
        engine::Device::SetScreenSize(1080, 1920);
    }

    // Draws the current frame, keeping it as a file when asked to.
    void Draw(const std::string& name) {
        const char* folder = std::getenv("HUEFALL_SCREENSHOT_DIR");
        std::string path = folder ? std::string(folder) + "/" + name + ".png" : "";
        if (folder) {
            ASSERT_TRUE(renderer->SaveScreenshot(*world, path));
        } else {
            renderer->SetDrawing(true);
            renderer->Render(*world);
            renderer->SetDrawing(false);
        }
        pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(VIEW_WIDTH * VIEW_HEIGHT));
    }
    // The colour drawn at a point of UI space.
    Color At(Vec2 ui) const {
        int px = static_cast<int>(VIEW_WIDTH / 2.0f + ui.x * PIXELS_PER_UNIT);
        int row = static_cast<int>(VIEW_HEIGHT / 2.0f - ui.y * PIXELS_PER_UNIT);
        std::uint32_t p = pixels.at(static_cast<std::size_t>(row) * VIEW_WIDTH + px);
        return {(p >> 24) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, 1};
    }
    static Vec2 OnWheel(float radius, float degrees) {
        float a = degrees * engine::DEG_TO_RAD;
        return WHEEL_CENTRE + Vec2{radius * std::cos(a), radius * std::sin(a)};
    }

    engine::Renderer* renderer = nullptr;
    std::vector<std::uint32_t> pixels;
};

TEST_F(RewardScreensLook, TheWheelShowsItsSlotsThePointerAndTheHighlightWhereTheLogicSaysTheyAre) {
    controller->PushState(UIState::Roulette);
    world->RunSeconds(3.6);
    Draw("roulette-waiting");
    Tap(roulette->buttonSpin);
    Confirm(VideoRequests().back());
    world->RunSeconds(3.6);
    Draw("roulette-spinning");

    RouletteWidget& wheel = *roulette->rouletteWidget;
    for (int frame = 0; frame < 300 && wheel.IsSpinning(); ++frame) world->Frame(FRAME);
    ASSERT_FALSE(wheel.IsSpinning());
    Draw("roulette-stopped");

    // Each slot's colour, between its item and the rim; the slot under the pointer lit up.
    int lit = static_cast<int>(std::floor(wheel.Destination()));
    for (int k = 0; k < RouletteWidget::MAX_POSITION; ++k) {
        SCOPED_TRACE(k);
        Color drawn = At(OnWheel(365, 67.5f - 45.0f * k));
        Color slot = RewardArt::SlotColor(k);
        if (k == lit) {
            EXPECT_FALSE(Near(drawn, slot, 0.04f));
            EXPECT_GT(drawn.r + drawn.g + drawn.b, slot.r + slot.g + slot.b + 0.1f);
        } else {
            EXPECT_TRUE(Near(drawn, slot, 0.04f)) << drawn.ToHex() << " for " << slot.ToHex();
        }
    }
    // The needle points into the prize's slot: its plain body, out past the highlight painted along
    // its middle.
    float pointer = 90 - RouletteWidget::ARC_ITEM * wheel.Destination();
    Color needle = At(OnWheel(160, pointer));
    EXPECT_GT(needle.r, 0.8f);
    EXPECT_LT(needle.g, 0.5f);
}

TEST_F(RewardScreensLook, APreparedRewardScreenIsPaintedASpriteAFrameAheadAndOpensPaintingNothing) {
    struct Screen {
        const char* name;
        IUIStateBehaviour* screen;
        engine::GameObject* panel;
        UIState state;
        std::size_t sprites;  // at least
    };
    // The wheel (its three light steps lay lit bulbs over it), the highlight, the banner, the
    // button...; the chest, the card...
    const Screen screens[] = {{"roulette", roulette, roulette->roulettePanel, UIState::Roulette, 4},
                              {"gem box", gemBox, gemBox->gemBoxPanel, UIState::GemBox, 3}};
    // The panels' painted art, each sprite painted by a recorder of the same size and layout (a
    // large sprite's painter runs once per band of its picture). The small sprites laid over a
    // layered one are painted with it, and not counted.
    std::set<std::string> painted, overlays;
    std::vector<const engine::Sprite*> arts;
    for (const Screen& s : screens)
        for (const engine::UISprite* widget : s.panel->GetComponentsInChildren<engine::UISprite>(true)) {
            const engine::Sprite* art = widget->GetSprite();
            if (art && art->IsLayered()) {
                arts.push_back(art->Base());
                for (const engine::Sprite::Overlay& overlay : art->Overlays()) {
                    arts.push_back(overlay.sprite);
                    overlays.insert(overlay.sprite->Name());
                }
            } else if (art) {
                arts.push_back(art);
            }
        }
    for (const engine::Sprite* art : arts)
        if (art->IsPainted() && !art->IsFlat())
            engine::SpriteLibrary::RegisterPainted(art->Name(), static_cast<int>(art->Size().x),
                                                   static_cast<int>(art->Size().y),
                                                   [&painted, name = art->Name()](engine::Canvas& canvas) {
                                                       painted.insert(name);
                                                       canvas.Clear(Color::White());
                                                   },
                                                   {art->Pivot(), art->PixelsPerUnit(), art->Border()});
    renderer->SetDrawing(true);
    // Frames run while the screens prepare: the sprites painted, and the most in one frame.
    auto prepare = [&](std::initializer_list<const Screen*> preparing) {
        painted.clear();
        for (const Screen* s : preparing) s->screen->PrepareToEnter();
        std::size_t most = 0, all = 0;
        for (int frame = 0; frame < 40; ++frame) {
            world->Frame(FRAME);
            for (const std::string& name : overlays) painted.erase(name);
            most = std::max(most, painted.size());
            all += painted.size();
            painted.clear();
        }
        return std::pair{all, most};
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        auto [all, most] = prepare({&s});
        EXPECT_GE(all, s.sprites);
        EXPECT_EQ(most, 1u);
        controller->PushState(s.state);
        world->RunSeconds(1);
        EXPECT_TRUE(painted.empty()) << *painted.begin();
        controller->PopState();
        world->RunSeconds(2);  // closed, its art let go
    }
    // Both at once, as after a clear (what closing let go painted again): still one sprite a frame
    // between them.
    auto [all, most] = prepare({&screens[0], &screens[1]});
    EXPECT_GE(all, screens[0].sprites);
    EXPECT_EQ(most, 1u);
}

TEST_F(RewardScreensLook, AWonSkinIsShownLargeInItsOwnColourOverTheGlow) {
    controller->PushState(UIState::Roulette);
    world->RunSeconds(0.3);
    roulette->CheatGetSkin();
    Tap(roulette->buttonSpin);
    Confirm(VideoRequests().back());
    for (int frame = 0; frame < 400 && roulette->rouletteWidget->IsSpinning(); ++frame) world->Frame(FRAME);
    world->RunSeconds(0.5 + 0.7);
    Draw("roulette-skin");
    // The liquid of the glass picture, in the middle of the reveal.
    Color liquid = At(WHEEL_CENTRE + Vec2{0, -100});
    EXPECT_TRUE(Near(liquid, RewardArt::SkinTint(15), 0.05f)) << liquid.ToHex();
}

TEST_F(RewardScreensLook, TheGemBoxCardSitsOverADimThatKeepsTapsFromTheScreenBelow) {
    controller->PushState(UIState::GemBox);
    world->RunSeconds(3.6);
    Draw("gembox-closed");
    // Outside the card: the dim, and a tap there belongs to the pop-up.
    Color dim = At({0, -900});
    EXPECT_LT(std::max({dim.r, dim.g, dim.b}), 0.5f) << dim.ToHex();
    engine::GameObject* hit = engine::UIEventSystem::HitTest(*world, {10, 10});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Backdrop");
    std::vector<std::uint32_t> closed = pixels;

    Tap(gemBox->buttonClaim);
    Confirm(VideoRequests().back());
    world->RunSeconds(2.95);
    Draw("gembox-open");
    // The chest has changed from closed to open.
    int changed = 0;
    for (int y = 300; y < 520; ++y)
        for (int x = 170; x < 370; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * VIEW_WIDTH + x;
            if (closed[i] != pixels[i]) ++changed;
        }
    EXPECT_GT(changed, 200 * 220 / 3);
}

}  // namespace
