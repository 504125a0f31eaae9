// The part of the main scene that stays on screen whatever screen is current: the gem counter (top
// right), the level strip with the special / bonus badges (top centre) and the target colour frame
// under them.
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "frame/AdjustmentIpad.h"
#include "scenes/ScreenBuilders.h"
#include "scenes/ScreenWidgets.h"
#include "screens/ColorFrameWidget.h"
#include "screens/GemsWidget.h"
#include "screens/LabelTotalGem.h"
#include "screens/LevelWidget.h"
#include "screens/ScreenArt.h"
#include "screens/UIController.h"

namespace {

using W = ScreenWidgets;
using engine::Vec2;

constexpr Vec2 GEMS_OFFSET{-170, -100};  // from the top-right corner
constexpr Vec2 GEMS_PILL{270, 104};
constexpr Vec2 STRIP_OFFSET{0, -96};  // from the top edge
// The track, the gauge and the node area all take their length from this width. The track is
// centred on the strip, so it runs from -200 to 200, and the other two start at -200. The resting
// badge is placed by hand: centred at -262 and 84 wide, it ends at -220, 20 units short of the
// track, so a wider strip needs BADGE_REST moved too.
constexpr int STRIP_WIDTH = 400;
constexpr int NODE_PADDING = 26;
constexpr float BAR_HEIGHT = 16;
constexpr Vec2 COLOR_FRAME_OFFSET{0, -290};  // from the top edge
constexpr Vec2 COLOR_CARD{600, 150};
constexpr Vec2 BADGE_REST{-262, 0};  // beside the strip
constexpr float BADGE_SIZE = 84;
constexpr float BADGE_FLYING_SCALE = 3.2f;
constexpr engine::Color NODE_AHEAD{0.78f, 0.8f, 0.86f, 1};

// Returns a recipe rather than an object: the lambda runs later, when a node is made from the
// prefab. It captures by value because the parameters are gone by then; the two text pointers must
// therefore outlive the prefab, as string literals do. The dot's depth of 3 puts it over the track
// (1) and the gauge (2), and the number goes one above the dot.
engine::Prefab NodeTemplate(const char* name, const char* sprite, Vec2 size, engine::Color color,
                            bool numbered) {
    return {name, [=](engine::GameObject& node) {
                auto& dot = node.AddComponent<engine::UISprite>(sprite);
                dot.SetSize(size);
                dot.SetColor(color);
                dot.SetDepth(3);
                if (numbered) W::Label(node, "Number", "", 38, {0, 2}, ScreenArt::INK, true, 4);
            }};
}

// The large badge starts in the middle of the screen and flies to its resting place beside the strip.
void Badge(engine::GameObject& strip, const char* sprite, engine::UISprite*& flying,
           engine::UISprite*& resting) {
    // The resting badge is active but fully transparent, while the flying one below is opaque but
    // inactive. Code that shows them has to raise the alpha of the first and activate the second.
    resting = &W::Sprite(strip, std::string(sprite) + " Static", sprite, {BADGE_SIZE, BADGE_SIZE}, BADGE_REST,
                         engine::Color::White().WithAlpha(0), 5);
    // The position is relative to the strip, which hangs 96 units below the top edge, so -700 here
    // is 796 units below that edge. Negating the strip's x offset keeps the start on the screen's
    // centre line if the strip is ever moved sideways.
    flying = &W::Sprite(strip, sprite, sprite, {BADGE_SIZE, BADGE_SIZE}, {-STRIP_OFFSET.x, -700},
                        engine::Color::White(), 6);
    // Enlarged by scale, not by size: 84 units times 3.2 is about 269 on screen, and a scale of 1
    // matches the resting badge exactly.
    flying->GetGameObject().SetLocalScale({BADGE_FLYING_SCALE, BADGE_FLYING_SCALE, 1});
    flying->GetGameObject().SetActive(false);
}

}  // namespace

void ScreenBuilders::Hud(engine::GameObject& root, UIController& ui) {
    engine::GameObject& hud = W::Panel(root, "HUD", HUD_DEPTH);
    {
        engine::GameObject& gems = W::Group(hud, "Gems");
        gems.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopRight, GEMS_OFFSET);
        W::Body(gems, "Pill", ScreenArt::Body::Pill, GEMS_PILL, {}, ScreenArt::CARD_WHITE);
        W::Sprite(gems, "Gem", ScreenArt::ICON_GEM, {74, 66}, {-78, 2}, engine::Color::White(), 1);
        auto& value = W::Label(gems, "Value", "0", 48, {30, 0}, ScreenArt::INK, true);
        // The balance from the first frame, also on a retry start that skips the ready screen.
        value.GetGameObject().AddComponent<LabelTotalGem>();
        auto& widget = gems.AddComponent<GemsWidget>();
        widget.gemValue = &value;
        ui.gemsWidget = &widget;
    }
    {
        engine::GameObject& strip = W::Group(hud, "Level Strip");
        strip.AddComponent<engine::UIAnchor>(engine::AnchorSide::Top, STRIP_OFFSET);
        auto& caption = W::WorldLabel(strip, "Level", "LEVEL.1", 56, {0, 34});
        W::Sliced(strip, "Track", ScreenArt::BAR, {STRIP_WIDTH, BAR_HEIGHT}, {0, -40},
                  engine::Color::White().WithAlpha(0.75f), 1);
        // Starts with no width. The pivot on the left edge keeps that edge at -200, so setting a
        // width of 100 fills the track's first quarter; with a centred pivot the gauge would grow
        // both ways.
        auto& filler = W::Sliced(strip, "Gauge", ScreenArt::BAR, {0, BAR_HEIGHT}, {-STRIP_WIDTH / 2.0f, -40},
                                 ScreenArt::GREEN, 2);
        filler.SetPivot({0, 0.5f});
        // The node area begins at the track's left end and has a left pivot, so a local x between
        // 0 and 400 falls on the track.
        engine::GameObject& nodes = W::Group(strip, "Nodes", {-STRIP_WIDTH / 2.0f, -40});
        auto& area = nodes.AddComponent<engine::UIWidget>();
        area.SetSize({STRIP_WIDTH, 80});
        area.SetPivot({0, 0.5f});
        auto& widget = strip.AddComponent<LevelWidget>();
        widget.levelLabel = &caption;
        widget.gaugeFiller = &filler;
        widget.nodesPanel = &area;
        widget.nodePadding = NODE_PADDING;
        widget.nodeCompleted =
            NodeTemplate("Node Completed", ScreenArt::NODE_DONE, {50, 50}, ScreenArt::GREEN, false);
        widget.nodeNormal = NodeTemplate("Node", ScreenArt::NODE, {30, 30}, NODE_AHEAD, false);
        widget.nodeNormalCurrent =
            NodeTemplate("Node Current", ScreenArt::NODE_RING, {86, 86}, engine::Color::White(), true);
        widget.nodeSusprise =
            NodeTemplate("Node Special", ScreenArt::NODE_STAR, {58, 58}, engine::Color::White(), false);
        widget.nodeBonus =
            NodeTemplate("Node Bonus", ScreenArt::NODE_GIFT, {66, 66}, engine::Color::White(), false);
        ui.levelWidget = &widget;
        // Badge writes both pointers straight into the controller's fields through its reference
        // parameters. The two kinds share one resting place, so they would overlap if both were
        // shown.
        Badge(strip, ScreenArt::BADGE_SPECIAL, ui.specialSprite, ui.SpecialSpriteStatic);
        Badge(strip, ScreenArt::BADGE_BONUS, ui.BonusSprite, ui.BonusSpriteStatic);
    }
    {
        engine::GameObject& frame = W::Group(hud, "Target Colour");
        frame.AddComponent<engine::UIAnchor>(engine::AnchorSide::Top, COLOR_FRAME_OFFSET);
        // Tablets show more of the level, so the frame sits a little higher.
        frame.AddComponent<AdjustmentIpad>().Margin = {0, 30, 0};
        W::Body(frame, "Card", ScreenArt::Body::Card, COLOR_CARD + Vec2{28, 28}, {}, ScreenArt::CARD_WHITE);
        auto& swatch = W::Body(frame, "Swatch", ScreenArt::Body::Swatch, {104, 104}, {-220, 0},
                               engine::Color::White(), 1);
        W::Body(frame, "Swatch Frame", ScreenArt::Body::Frame, {128, 128}, {-220, 0}, engine::Color::White(),
                2);
        // The swatch frame ends at -220 + 64 = -156, which leaves a gap of 16 before the text. A
        // left pivot together with left alignment keeps the name and the code starting at -140
        // whatever their length.
        auto& name = W::Label(frame, "Name", "", 44, {-140, 20}, ScreenArt::INK, true);
        name.SetAlignment(engine::TextAlign::Left);
        name.SetPivot({0, 0.5f});
        auto& code = W::Label(frame, "Code", "#FFFFFF", 34, {-140, -30}, ScreenArt::INK_SOFT);
        code.SetFace(engine::FontFace::Mono);
        code.SetAlignment(engine::TextAlign::Left);
        code.SetPivot({0, 0.5f});
        auto& widget = frame.AddComponent<ColorFrameWidget>();
        widget.colorFrame = &swatch;
        widget.colorNameLabel = &name;
        widget.colorCodeLabel = &code;
        ui.colorFrameWidget = &widget;
    }
}
