// The roulette pop-up: a dimmed backdrop, a card holding the wheel under a banner, the spin button
// (a rewarded video) and a late "No thanks". The skin reveal sits over the wheel; the confetti and
// the flying gems sit above the card, outside the panel, so they may outlast it.
#include <cmath>
#include <string>

#include "core/CollectGemEffect.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "frame/ButtonAssistant.h"
#include "rewards/RewardArt.h"
#include "rewards/RewardWidgets.h"
#include "rewards/RouletteSkinAnimation.h"
#include "rewards/RouletteWidget.h"
#include "rewards/SkinWidget.h"
#include "rewards/SparkleBurst.h"
#include "rewards/UIRoulette.h"
#include "scenes/RewardScreens.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Layout, in UI units from the screen's centre.
constexpr Vec2 CARD_SIZE{980, 1380};
// Also added to WHEEL_POSITION for things that hang from the panel but must sit on the wheel: -30
// + 150 puts them at y = 120.
constexpr Vec3 CARD_POSITION{0, -30, 0};
constexpr Vec3 WHEEL_POSITION{0, 150, 0};   // in the card
// 690 is half the card's height of 1380, so a change to CARD_SIZE must be carried over here.
constexpr Vec3 BANNER_POSITION{0, 690, 0};  // in the card: riding its top edge
// This and CANCEL_POSITION are measured in the panel, not in the card. The card's lower edge lies
// at -30 - 690 = -720 there, so both buttons still fall on the card.
constexpr Vec3 SPIN_POSITION{0, -440, 0};
constexpr Vec3 CANCEL_POSITION{0, -600, 0};
constexpr Vec2 GEM_ITEM_ICON{96, 96};
constexpr Vec2 SKIN_ITEM_ICON{78, 104};
constexpr Vec2 REVEAL_ICON{300, 400};
constexpr float LIGHT_STEP = 0.3f;  // seconds per step of the rim's chasing lights

// Widget depths inside the screen's panel, back to front.
enum Depth {
    BACKDROP = 0,
    CARD = 1,
    WHEEL = 2,
    HIGHLIGHT = 3,
    // Prizes lie between the highlight and the pin: the lit slot shows behind them and the pointer
    // passes in front.
    ITEM = 4,
    ITEM_TEXT = 5,
    PIN = 6,
    HUB = 7,
    BANNER = 8,
    BANNER_TEXT = 9,
    BUTTON = 10,
    BUTTON_TEXT = 11,
    REVEAL = 20,
    CONFETTI = 30,
    FLYING_GEMS = 40,
};

// The function in the prefab captures nothing, so it can run long after this call returns. It
// fills an empty item with an icon and, one layer higher, an amount that reads "0" until it is
// set.
engine::Prefab GemItemTemplate() {
    return {"GemItem", [](GameObject& item) {
                engine::World& world = item.GetWorld();
                {
                    GameObject& icon = world.CreateObject("Icon", &item);
                    icon.SetLocalPosition({0, 26, 0});
                    auto& sprite = icon.AddComponent<engine::UISprite>(RewardArt::GEM);
                    sprite.SetSize(GEM_ITEM_ICON);
                    sprite.SetDepth(ITEM);
                }
                {
                    GameObject& amount = world.CreateObject("Amount", &item);
                    amount.SetLocalPosition({0, -44, 0});
                    auto& label = amount.AddComponent<engine::UILabel>("0", 50);
                    label.SetBold(true);
                    label.SetTint(RewardArt::INK);
                    label.SetDepth(ITEM_TEXT);
                }
            }};
}

// Icon number 1 only gives the sprite something to start with; skinSprite hands the sprite to
// SkinWidget. The icon takes ITEM_TEXT as its depth to stay in front of its disc.
engine::Prefab SkinItemTemplate() {
    return {"SkinItem", [](GameObject& item) {
                engine::World& world = item.GetWorld();
                {
                    GameObject& disc = world.CreateObject("Disc", &item);
                    auto& sprite = disc.AddComponent<engine::UISprite>(RewardArt::SKIN_DISC);
                    sprite.SetSize({124, 124});
                    sprite.SetDepth(ITEM);
                }
                GameObject& icon = world.CreateObject("Icon", &item);
                auto& sprite = icon.AddComponent<engine::UISprite>(RewardArt::SkinIcon(1));
                sprite.SetSize(SKIN_ITEM_ICON);
                sprite.SetDepth(ITEM_TEXT);
                item.AddComponent<SkinWidget>().skinSprite = &sprite;
            }};
}

// Highlight, slot anchors, pin and hub are separate children of the wheel, so the pin or the
// highlight can turn without carrying the prizes along, while all of them follow the card.
RouletteWidget& BuildWheel(GameObject& card) {
    engine::World& world = card.GetWorld();
    GameObject& wheel = world.CreateObject("Wheel", &card);
    wheel.SetLocalPosition(WHEEL_POSITION);
    auto& background = wheel.AddComponent<engine::UISprite>(RewardArt::WheelSprite(0));
    background.SetSize({RewardArt::WHEEL_SIZE, RewardArt::WHEEL_SIZE});
    background.SetDepth(WHEEL);
    auto& widget = wheel.AddComponent<RouletteWidget>();
    widget.background = &background;
    widget.bgBlinkInterval = LIGHT_STEP;
    // Names go in by variant number, so entry 0 is the sprite the background already shows.
    for (int variant = 0; variant < RewardArt::WHEEL_VARIANTS; ++variant)
        widget.bgSpriteNames.push_back(RewardArt::WheelSprite(variant));
    widget.templateGem = GemItemTemplate();
    widget.templateSkin = SkinItemTemplate();
    // At rest the pointer points into the middle of the first slot, not at its edge.
    widget.position = 0.5f;
    {
        GameObject& highlight = world.CreateObject("Highlight", &wheel);
        auto& sprite = highlight.AddComponent<engine::UISprite>(RewardArt::HIGHLIGHT);
        sprite.SetSize(RewardArt::HIGHLIGHT_SIZE);
        // The object stays at the wheel's centre and the pivot sets which point of the sprite lies
        // there, so turning the object swings the sprite round the wheel. The pin below works the
        // same way.
        sprite.SetPivot(RewardArt::HIGHLIGHT_PIVOT);
        sprite.SetDepth(HIGHLIGHT);
        widget.highlight = &highlight;
    }
    // Slot k's anchor lies where the pointer points half way through the slot.
    for (int k = 0; k < RouletteWidget::MAX_POSITION; ++k) {
        GameObject& anchor = world.CreateObject("ItemPos" + std::to_string(k), &wheel);
        // 90 degrees is straight up and angles grow anticlockwise, so subtracting makes the slots
        // run clockwise from the top. With an arc of 60, for example, slot 0 would sit at 60
        // degrees and slot 1 at 0, which is due right.
        float degrees = 90 - RouletteWidget::HALF_ARC_ITEM - RouletteWidget::ARC_ITEM * static_cast<float>(k);
        float radians = degrees * engine::DEG_TO_RAD;
        anchor.SetLocalPosition(
            {RewardArt::ITEM_RADIUS * std::cos(radians), RewardArt::ITEM_RADIUS * std::sin(radians), 0});
        // Anchors are stored by slot number, so itemPos needs room for MAX_POSITION entries and
        // its order must match the angles above.
        widget.itemPos[static_cast<std::size_t>(k)] = &anchor;
    }
    {
        GameObject& pin = world.CreateObject("Pin", &wheel);
        // The pin starts turned by ARC_OFFSET, the same constant family the anchors' angles come
        // from; change one and the pointer no longer agrees with the slots.
        pin.SetLocalRotation(RouletteWidget::ARC_OFFSET);
        auto& sprite = pin.AddComponent<engine::UISprite>(RewardArt::PIN);
        sprite.SetSize(RewardArt::PIN_SIZE);
        sprite.SetPivot(RewardArt::PIN_PIVOT);
        sprite.SetDepth(PIN);
        widget.pin = &pin;
    }
    {
        // Drawn one layer above the pin, so it covers the pointer where it crosses the centre.
        GameObject& hub = world.CreateObject("Hub", &wheel);
        hub.AddComponent<engine::UISprite>(RewardArt::HUB).SetSize({130, 130});
        hub.GetComponent<engine::UISprite>()->SetDepth(HUB);
    }
    return widget;
}

// The position is in the parent's space. REVEAL, at 20, keeps the reveal in front of the wheel and
// the buttons, whose layers end at 11.
RouletteSkinAnimation& BuildSkinReveal(GameObject& parent, Vec3 at) {
    return RewardWidgets::SkinReveal(parent, at, {{900, 900}, true, REVEAL_ICON, 0, -290, REVEAL});
}

}  // namespace

// Builds the tree from back to front and fills in the fields of UIRoulette as each part is made.
// The returned pointer refers to a component on an object of the world, so the caller must not
// delete it.
UIRoulette* BuildRouletteScreen(GameObject& uiRoot) {
    RewardArt::Register();
    engine::World& world = uiRoot.GetWorld();
    // Paired with EndBuild at the bottom. There is no return between the two, and an early exit
    // added here would have to close the build first.
    world.BeginBuild();

    GameObject& screen = world.CreateObject("UIRoulette", &uiRoot);
    screen.AddComponent<engine::UIPanel>().SetDepth(REWARD_SCREEN_DEPTH);
    auto& roulette = screen.AddComponent<UIRoulette>();

    GameObject& panel = world.CreateObject("RoulettePanel", &screen);
    roulette.roulettePanel = &panel;
    RewardWidgets::Backdrop(panel, BACKDROP);

    // The card, with the wheel and the banner; it comes in and goes out as one.
    GameObject& card = world.CreateObject("Roulette", &panel);
    card.SetLocalPosition(CARD_POSITION);
    RewardWidgets::Card(card, CARD_SIZE, CARD);
    // The wheel and the banner are children of the card, so this one tween brings them in with it.
    roulette.tweenerRouletteEnter = &RewardWidgets::Appear(card);
    roulette.rouletteWidget = &BuildWheel(card);
    {
        GameObject& banner = world.CreateObject("Banner", &card);
        banner.SetLocalPosition(BANNER_POSITION);
        banner.AddComponent<engine::UISprite>(RewardArt::BANNER).SetSize({760, 170});
        banner.GetComponent<engine::UISprite>()->SetDepth(BANNER);
        // The banner has a tween of its own besides the card's, so the screen can time its
        // entrance separately.
        roulette.tweenerBannerEnter = &RewardWidgets::Appear(banner);
        GameObject& title = world.CreateObject("Title", &banner);
        title.SetLocalPosition({0, 16, 0});
        auto& label = title.AddComponent<engine::UILabel>("Lucky Spin", 64);
        label.SetBold(true);
        label.SetDepth(BANNER_TEXT);
    }

    // The spin button, and the refusal that comes in late.
    {
        // The button hangs from the panel, so the card's tween does not touch it; it has one tween
        // for coming in and another for its pulse at rest.
        RewardWidgets::PrimaryButton spin =
            RewardWidgets::MakePrimaryButton(panel, "ButtonSpin", "Spin", SPIN_POSITION, BUTTON);
        // The handler keeps a plain reference to the screen component, which sits on an ancestor
        // of this button. Moving the button out of the screen's tree would break that tie.
        spin.assistant->onClick.Add([&roulette] { roulette.OnSpinButtonClicked(); });
        roulette.buttonSpin = spin.object;
        roulette.tweenerButtonSpinEnter = spin.enter;
        roulette.tweenerButtonSpinStay = spin.pulse;
    }
    {
        RewardWidgets::QuietButton cancel =
            RewardWidgets::MakeQuietButton(panel, "ButtonCancel", CANCEL_POSITION, BUTTON_TEXT);
        cancel.assistant->onClick.Add([&roulette] { roulette.OnCancelButtonClicked(); });
        roulette.buttonCancel = cancel.object;
        roulette.tweenerButtonCancelEnter = cancel.enter;
    }

    // The prize: the skin reveal over the wheel; confetti and flying gems above everything.
    roulette.getSkinEffect = &BuildSkinReveal(panel, CARD_POSITION + WHEEL_POSITION);
    {
        // An empty object that marks where the gems start. It belongs to the panel, so it stays at
        // the wheel's resting centre even while the card is being scaled or moved.
        GameObject& gemsPosition = world.CreateObject("GemsPosition", &panel);
        gemsPosition.SetLocalPosition(CARD_POSITION + WHEEL_POSITION);
        roulette.gemsPostiton = &gemsPosition;
    }
    roulette.confettiEffect = &RewardWidgets::Confetti(screen, CONFETTI);
    // Needs gemsPostiton set above, as the gems take it for their origin. BuildMainScene later
    // points the effect's destination at the gem counter if it finds one.
    roulette.collectGemEffect = &RewardWidgets::FlyingGems(screen, roulette.gemsPostiton, FLYING_GEMS);

    // Hidden before the build closes, with the fields of the screen already filled in. The screen
    // object itself stays active, and so do the effects beside the panel.
    panel.SetActive(false);
    world.EndBuild();
    return &roulette;
}
