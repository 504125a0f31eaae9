// The clear screen: a dimmed backdrop and one card with the caption, the target colour framed, the
// reward amount and the one primary button (next; on the bonus clear the ×5 video with the plain
// claim under it; with a skin offer, get-skin with "No thanks" coming in late). The gems fly from
// the reward into the counter of the HUD.
#include "core/CollectGemEffect.h"
#include "core/StageClearController.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ButtonAssistant.h"
#include "frame/IpadLocalize.h"
#include "scenes/ScreenBuilders.h"
#include "scenes/ScreenWidgets.h"
#include "screens/GemsWidget.h"
#include "screens/LevelLabel.h"
#include "screens/ScreenArt.h"
#include "screens/UIController.h"
#include "screens/UIGameClear.h"

namespace {

using W = ScreenWidgets;
using engine::Vec2;

// The card's parts are placed from its centre with y upwards, so the card reaches from -505 to
// 505. The lower button, 96 high at -452, ends at -500, which leaves 5 units to the edge: moving
// it down or making it taller pushes it off the card.
constexpr Vec2 CARD_SIZE{880, 1010};
constexpr float CARD_Y = -150;
constexpr float CAPTION_Y = 400;
constexpr float SWATCH_Y = 110;
constexpr float SWATCH_SIZE = 300;
constexpr float REWARD_Y = -150;
constexpr float PRIMARY_Y = -330;
constexpr float SECONDARY_Y = -452;
constexpr Vec2 PRIMARY_SIZE{520, 150};
constexpr Vec2 SECONDARY_SIZE{340, 96};
// Serves as the size of both the dim sprite and its collider, so the area that looks dimmed is the
// area that blocks touches.
constexpr Vec2 BACKDROP{4000, 4000};
constexpr float POP_SECONDS = 0.3f;
constexpr float PULSE = 1.06f;
constexpr engine::Color QUIET{0.93f, 0.93f, 0.96f, 1};  // the secondary buttons

using Handler = void (UIGameClear::*)();

// Ties a button to a parameterless method of the screen. The click holds the screen weakly, so a
// click after the screen is destroyed does nothing.
void Bind(ButtonAssistant& button, UIGameClear& screen, Handler handler) {
    engine::Weak<UIGameClear> self(&screen);
    button.onClick.Add([self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

// Swings the scale between 1 and 1.06, 0.6 s each way, so a full beat takes 1.2 s. The tween is
// only built here and not enabled, unlike the star twinkles below; the screen gets the pointer to
// start and stop it.
engine::TweenScale& Pulse(engine::GameObject& target) {
    auto& pulse = W::Pop(target, 1, PULSE, 0.6f, engine::Ease::InOutSine);
    pulse.style = engine::UITweener::Style::PingPong;
    return pulse;
}

engine::GameObject& Backdrop(engine::GameObject& parent, const char* name) {
    auto& dim = W::Sprite(parent, name, ScreenArt::WHITE, BACKDROP, {}, ScreenArt::DIM, -10);
    // The backdrop takes the touches that would otherwise reach the level below.
    dim.GetGameObject().AddComponent<engine::UICollider>(BACKDROP).SetDepth(-10);
    return dim.GetGameObject();
}

// A gem with the amount to its right; `at` is where the amount's text starts.
engine::UILabel& Amount(engine::GameObject& parent, const char* text, float size, Vec2 at,
                        engine::Color color) {
    auto& label = W::Label(parent, "Amount", text, size, at, color, true);
    // Left alignment and the left-edge pivot together make `at` the start of the text, so a longer
    // number grows to the right and does not run into the gem.
    label.SetAlignment(engine::TextAlign::Left);
    label.SetPivot({0, 0.5f});
    // The offset scales with the text. For the reward, size 64 at x = -14, the gem is 67.2 wide
    // and centred at -60.08, so its right edge is at -26.48, about 12 units before the digits. The
    // name "Gem" matters too: the reward's flight start is found by it.
    W::Sprite(parent, "Gem", ScreenArt::ICON_GEM, {size * 1.05f, size * 0.95f},
              {at.x - size * 0.72f, at.y + 2}, engine::Color::White(), 2);
    return label;
}

}  // namespace

// Builds the screen's objects and hands their pointers to UIGameClear and StageClearController.
// The UIGameClear component sits on screenObject, outside the panel, so hiding the panel does not
// deactivate the component's own object. The gems widget must already be in `ui`, since the flying
// gems take their destination from it at the end.
void ScreenBuilders::GameClear(engine::GameObject& root, UIController& ui) {
    engine::GameObject& screenObject = W::Group(root, "UIGameClear");
    auto& screen = screenObject.AddComponent<UIGameClear>();
    ui.uiGameClear = &screen;

    engine::GameObject& panel = W::Panel(screenObject, "Game Clear Panel", CLEAR_DEPTH);
    screen.gameClearPanel = &panel;
    auto& entrance = panel.AddComponent<StageClearController>();
    {
        // Two equal backdrops, both hidden at first, so nothing is dimmed until one is turned on.
        // The screen and IpadLocalize get them in the same order, phone then tablet; keep the two
        // lists alike.
        engine::GameObject& phone = Backdrop(panel, "Back");
        engine::GameObject& tablet = Backdrop(panel, "Back iPad");
        phone.SetActive(false);
        tablet.SetActive(false);
        screen.Back = {&phone, &tablet};
        auto& pick = panel.AddComponent<IpadLocalize>();
        pick.UI = {&phone, &tablet};
    }
    engine::GameObject& card = W::Group(panel, "Card", {0, CARD_Y});
    // The body is drawn 14 units larger than CARD_SIZE on each side, 908 by 1038, while the layout
    // still counts from CARD_SIZE.
    W::Body(card, "Body", ScreenArt::Body::Card, CARD_SIZE + Vec2{28, 28}, {}, ScreenArt::CARD_WHITE, 0);
    {
        engine::GameObject& caption = W::Group(card, "Level Caption", {0, CAPTION_Y});
        W::Label(caption, "Level", "LEVEL.1", 48, {0, 0}, ScreenArt::INK_SOFT, true)
            .GetGameObject()
            .AddComponent<LevelLabel>();
        auto& clear = W::Label(caption, "Clear", "CLEAR!", 96, {0, -84}, ScreenArt::GREEN, true);
        clear.SetOutline(engine::Color::White(), 6);
        // In this layout nextButtonScale drives the word CLEAR!; the next button's own tween goes
        // to screen.tweenerButtonNext further down.
        entrance.nextButtonScale = &W::Pop(clear.GetGameObject(), 0.4f, 1, POP_SECONDS);
        // Hidden separately from the panel, so showing the panel does not bring the caption in;
        // the screen holds it as LevelLbl for that.
        caption.SetActive(false);
        screen.LevelLbl = &caption;
    }
    {
        engine::GameObject& art = W::Group(card, "Target", {0, SWATCH_Y - 40});
        // The swatch is 300 by 186. The rim below adds 15 units on each side, giving 330 by 216,
        // and both follow SWATCH_SIZE, so changing that constant keeps them fitted.
        auto& swatch = W::Body(art, "Swatch", ScreenArt::Body::Swatch, {SWATCH_SIZE, SWATCH_SIZE * 0.62f}, {},
                               engine::Color::White(), 2);
        W::Fade(swatch.GetGameObject(), 0, 1, 0.5f);
        // The fades are staggered: the swatch starts at once, this drop after 0.15 s and the right
        // one after 0.3 s, so the last is fully in at 0.8 s.
        auto& left =
            W::Sprite(art, "Drop Left", ScreenArt::DROP, {80, 100}, {-250, 30}, engine::Color::White(), 2);
        W::Fade(left.GetGameObject(), 0, 1, 0.5f, 0.15f);
        auto& right =
            W::Sprite(art, "Drop Right", ScreenArt::DROP, {60, 75}, {236, -40}, engine::Color::White(), 2);
        W::Fade(right.GetGameObject(), 0, 1, 0.5f, 0.3f);
        // The swatch comes first, then the drops. They are created white, which leaves a colour
        // set on them later unaltered.
        screen.icons = {&swatch, &left, &right};
        engine::GameObject& frame = W::Group(art, "Frame");
        W::Body(frame, "Rim", ScreenArt::Body::Frame, {SWATCH_SIZE + 30, SWATCH_SIZE * 0.62f + 30}, {},
                engine::Color::White(), 3);
        // Here rewardInfoScale drives the frame around the swatch, while the reward pill's tween
        // goes to screen.tweenerRewardInfo.
        entrance.rewardInfoScale = &W::Pop(frame, 0.6f, 1, POP_SECONDS);

        engine::GameObject& stars = W::Group(art, "Stars");
        const Vec2 places[] = {{-190, 110}, {200, 100}, {-160, -120}, {170, -110}};
        // The bound must match the number of places. Each star gets a longer swing, 0.5, 0.62,
        // 0.74 and 0.86 s, so they drift out of step instead of blinking together.
        for (int i = 0; i < 4; ++i) {
            auto& star =
                W::Sprite(stars, "Star", ScreenArt::SPARKLE, {48, 48}, places[i], ScreenArt::AMBER, 4);
            auto& twinkle = W::Pop(star.GetGameObject(), 0.3f, 1, 0.5f + 0.12f * static_cast<float>(i),
                                   engine::Ease::InOutSine);
            twinkle.style = engine::UITweener::Style::PingPong;
            // The stars twinkle without being started by the screen; hiding their group is what
            // puts them away.
            twinkle.SetEnabled(true);
        }
        screen.starFx = &stars;
        entrance.StarFx = &stars;

        engine::GameObject& bird = W::Sprite(card, "Bird", ScreenArt::BADGE_SPECIAL, {110, 110}, {340, 420},
                                             engine::Color::White(), 3)
                                       .GetGameObject();
        // Shares the bird's spot in the card's top right corner, so the two would overlap if both
        // were shown; the box starts hidden.
        engine::GameObject& box = W::Sprite(card, "Gem Box", ScreenArt::NODE_GIFT, {130, 130}, {340, 420},
                                            engine::Color::White(), 3)
                                      .GetGameObject();
        box.SetActive(false);
        screen.Bird = &bird;
        screen.GemBox = &box;
    }
    {
        engine::GameObject& info = W::Group(card, "Reward Info", {0, REWARD_Y});
        W::Body(info, "Pill", ScreenArt::Body::Pill, {320, 116}, {}, engine::Color{0.95f, 0.95f, 0.98f, 1},
                1);
        screen.labelGemInfo = &Amount(info, "40", 64, {-14, 0}, ScreenArt::INK);
        // Amount has just created this icon under `info`, so the lookup has to come after that
        // call. The gems fly from the icon, not from the pill's centre.
        screen.gemsPostiton = info.Find("Gem");
        screen.tweenerRewardInfo = &W::Pop(info, 0, 1, POP_SECONDS);
        screen.rewardInfo = &info;

        // Takes the same place as the reward pill, so only one of the two should be scaled in at a
        // time.
        engine::GameObject& claimed = W::Group(card, "Claimed Info", {0, REWARD_Y});
        W::Sprite(claimed, "Skins", ScreenArt::ICON_SKINS, {84, 84}, {-300, 0}, ScreenArt::VIOLET, 2);
        auto& text =
            W::Label(claimed, "Text", "A new glass is yours to pick!", 40, {40, 0}, ScreenArt::INK, true);
        // Centred at x = 40, a 560 wide text starts at -240, which keeps 18 units from the icon
        // ending at -258.
        text.SetMaxWidth(560);
        screen.tweenerClaimedInfo = &W::Pop(claimed, 0, 1, POP_SECONDS);
    }
    {
        // Next, the bonus video and get-skin all stand in the primary place, and the plain claim
        // and "No thanks" in the secondary one. The screen must bring in at most one button per
        // place, or they cover each other.
        auto& next = W::Button<ButtonAssistant>(card, "Button Next", PRIMARY_SIZE, {0, PRIMARY_Y},
                                                ScreenArt::GREEN, false);
        W::Label(next.GetGameObject(), "Label", "NEXT", 56, {0, 6}, engine::Color::White(), true);
        screen.tweenerButtonNext = &W::Pop(next.GetGameObject(), 0, 1, POP_SECONDS);
        Bind(next, screen, &UIGameClear::OnButtonNextClicked);
        screen.buttonNext = &next.GetGameObject();

        auto& video = W::Button<ButtonAssistant>(card, "Button Bonus Video", PRIMARY_SIZE, {0, PRIMARY_Y},
                                                 ScreenArt::VIOLET, false);
        W::Icon(video.GetGameObject(), ScreenArt::ICON_PLAY, {64, 64}, {-170, 6});
        screen.labelGemBonusVideo =
            &Amount(video.GetGameObject(), "400", 60, {20, 6}, engine::Color::White());
        screen.tweenerButtonVideoEnter = &W::Pop(video.GetGameObject(), 0, 1, POP_SECONDS);
        // This pulse and the enter tween scale the same object, so running both at once would have
        // them overwrite each other's value.
        screen.tweenerButtonVideoStay = &Pulse(video.GetGameObject());
        Bind(video, screen, &UIGameClear::OnButtonBonusVideoClicked);
        screen.buttonBonusVideo = &video.GetGameObject();

        auto& bonus =
            W::Button<ButtonAssistant>(card, "Button Bonus", SECONDARY_SIZE, {0, SECONDARY_Y}, QUIET, false);
        W::Label(bonus.GetGameObject(), "Claim", "Claim", 40, {-62, 6}, ScreenArt::INK_SOFT, true);
        screen.labelGemBonus = &Amount(bonus.GetGameObject(), "80", 44, {50, 6}, ScreenArt::INK);
        screen.tweenerButtonBonus = &W::Pop(bonus.GetGameObject(), 0, 1, POP_SECONDS);
        Bind(bonus, screen, &UIGameClear::OnButtonBonusClicked);
        screen.buttonBonus = &bonus.GetGameObject();

        auto& getSkin = W::Button<ButtonAssistant>(card, "Button Take Skin", PRIMARY_SIZE, {0, PRIMARY_Y},
                                                   ScreenArt::GREEN, false);
        W::Icon(getSkin.GetGameObject(), ScreenArt::ICON_SKINS, {70, 70}, {-170, 6});
        W::Label(getSkin.GetGameObject(), "Label", "GET SKIN", 52, {40, 6}, engine::Color::White(), true);
        screen.tweenerButtonGetSkinEnter = &W::Pop(getSkin.GetGameObject(), 0, 1, POP_SECONDS);
        screen.tweenerButtonGetSkinStay = &Pulse(getSkin.GetGameObject());
        // For this button and "No thanks" the screen is given only the tweens, no object pointer
        // as for the other three, so it brings them in and out by scale.
        Bind(getSkin, screen, &UIGameClear::OnButtonGetSkinClicked);

        auto& cancel = W::Button<ButtonAssistant>(card, "Button No Thanks", SECONDARY_SIZE, {0, SECONDARY_Y},
                                                  QUIET, false);
        W::Label(cancel.GetGameObject(), "Label", "No thanks", 40, {0, 6}, ScreenArt::INK_SOFT);
        screen.tweenerButtonCancel = &W::Pop(cancel.GetGameObject(), 0, 1, POP_SECONDS);
        Bind(cancel, screen, &UIGameClear::OnButtonCancelClicked);
    }
    // Parts hidden individually above stay hidden when the panel is shown again.
    panel.SetActive(false);

    // The flying gems and the amount that floats up with them, over every screen.
    engine::GameObject& effects = W::Panel(root, "Effects", EFFECTS_DEPTH);
    {
        engine::GameObject& object = W::Group(effects, "Collect Gem Effect");
        // The effect lives in its own panel under the root, so hiding the clear panel does not cut
        // off gems still in flight.
        auto& effect = object.AddComponent<CollectGemEffect>();
        effect.gemTemplate = {"Gem", [](engine::GameObject& gem) {
                                  auto& sprite = gem.AddComponent<engine::UISprite>(ScreenArt::ICON_GEM);
                                  sprite.SetSize({58, 52});
                                  sprite.SetDepth(5);
                              }};
        effect.spreadRange = 190;
        // Looked up once, while building: a gems widget made later is not picked up, and without
        // one the destination stays null.
        effect.destination = ui.gemsWidget ? ui.gemsWidget->GetGameObject().Find("Gem") : nullptr;
        auto& amount = W::WorldLabel(effects, "Amount", "", 72, {}, true);
        amount.SetColor(ScreenArt::AMBER);
        amount.SetDepth(10);  // over the gems bursting around it
        // Sampled at its start so the amount has scale 0 and stays out of sight until the effect
        // first shows it.
        W::Pop(amount.GetGameObject(), 0, 1, POP_SECONDS).Sample(0, false);
        effect.gemValueLable = &amount;
        screen.collectGemEffect = &effect;
    }
}
