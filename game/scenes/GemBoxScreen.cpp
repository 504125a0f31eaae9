// The gem box pop-up: a dimmed backdrop, a card with the closed chest glinting in it, the open
// button (a rewarded video) and a late "No thanks". When it opens, the lid flies back over a turning
// glow with a burst of sparkles; a skin prize is revealed over the chest. The confetti and the
// flying gems sit outside the panel, so they may outlast it.
#include "core/CollectGemEffect.h"
#include "engine/core/World.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "frame/ButtonAssistant.h"
#include "rewards/Chest.h"
#include "rewards/ChestAnimation.h"
#include "rewards/RewardArt.h"
#include "rewards/RewardWidgets.h"
#include "rewards/RouletteSkinAnimation.h"
#include "rewards/SparkleBurst.h"
#include "rewards/UIGemBox.h"
#include "scenes/RewardScreens.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Layout, in UI units from the screen's centre.
constexpr Vec2 CARD_SIZE{900, 1240};
constexpr Vec3 CARD_POSITION{0, 40, 0};
constexpr Vec3 TITLE_POSITION{0, 590, 0};
constexpr Vec3 SUBTITLE_POSITION{0, 515, 0};
constexpr Vec3 CHEST_POSITION{0, 110, 0};
constexpr Vec3 CLAIM_POSITION{0, -330, 0};
constexpr Vec3 CANCEL_POSITION{0, -490, 0};
constexpr Vec2 RAYS_SIZE{820, 820};
constexpr Vec2 REVEAL_ICON{270, 360};
constexpr float CHEST_IN_TIME = 0.45f;
constexpr float LID_TIME = 0.18f;
constexpr float GLOW_IN_TIME = 0.4f;
constexpr float BUMP_TIME = 0.4f;
constexpr float BUMP_SCALE = 1.14f;

// Widget depths inside the screen's panel, back to front.
enum Depth {
    BACKDROP = 0,
    CARD = 1,
    CARD_TEXT = 2,
    GLOW = 3,
    CHEST = 4,
    CHEST_SPARKLES = 5,
    BUTTON = 10,
    BUTTON_TEXT = 11,
    REVEAL = 20,
    CONFETTI = 30,
    FLYING_GEMS = 40,
};

void Caption(GameObject& parent, const char* name, const char* text, Vec3 at, float size, bool bold,
             engine::Color ink) {
    GameObject& object = parent.GetWorld().CreateObject(name, &parent);
    object.SetLocalPosition(at);
    auto& label = object.AddComponent<engine::UILabel>(text, size);
    label.SetBold(bold);
    label.SetTint(ink);
    label.SetDepth(CARD_TEXT);
}

ChestAnimation& BuildChest(GameObject& card) {
    engine::World& world = card.GetWorld();
    GameObject& effect = world.CreateObject("ChestEffect", &card);
    effect.SetLocalPosition(CHEST_POSITION);
    auto& animation = effect.AddComponent<ChestAnimation>();
    // The card comes and goes with the chest.
    animation.entryTweeners.push_back(&RewardWidgets::Appear(card));
    {
        GameObject& glow = world.CreateObject("Glow", &effect);
        auto& sprite = glow.AddComponent<engine::UISprite>(RewardArt::RAYS);
        sprite.SetSize(RAYS_SIZE);
        sprite.SetDepth(GLOW);
        sprite.SetAlpha(0);
        animation.endTweeners.push_back(&RewardWidgets::Fader(glow, 0, 1, GLOW_IN_TIME));
        animation.endTweeners.push_back(&RewardWidgets::Spinner(glow, 10));
    }
    {
        GameObject& chest = world.CreateObject("Chest", &effect);
        engine::TweenScale& in = RewardWidgets::Appear(chest, CHEST_IN_TIME);
        chest.AddComponent<Chest>();
        animation.entryTweeners.push_back(&in);

        // The chest swells a little as it bursts open, and is back to size when the glow is up.
        GameObject& body = world.CreateObject("Body", &chest);
        auto& bump = body.AddComponent<engine::TweenScale>();
        bump.from = {1, 1, 1};
        bump.to = {BUMP_SCALE, BUMP_SCALE, 1};
        bump.duration = BUMP_TIME;
        bump.animationCurve = {{0, 0, 0, 4}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}};
        bump.SetEnabled(false);
        animation.endTweeners.push_back(&bump);

        GameObject& closed = world.CreateObject("Closed", &body);
        auto& closedSprite = closed.AddComponent<engine::UISprite>(RewardArt::CHEST_CLOSED);
        closedSprite.SetSize(RewardArt::CHEST_SIZE);
        closedSprite.SetDepth(CHEST);
        animation.endTweeners.push_back(&RewardWidgets::Fader(closed, 1, 0, LID_TIME));

        GameObject& open = world.CreateObject("Open", &body);
        auto& openSprite = open.AddComponent<engine::UISprite>(RewardArt::CHEST_OPEN);
        openSprite.SetSize(RewardArt::CHEST_SIZE);
        openSprite.SetDepth(CHEST);
        openSprite.SetAlpha(0);
        animation.endTweeners.push_back(&RewardWidgets::Fader(open, 0, 1, LID_TIME));
    }
    animation.entryParticles.push_back(&RewardWidgets::Sparkles(effect, CHEST_SPARKLES, true));
    animation.endParticles.push_back(&RewardWidgets::Sparkles(effect, CHEST_SPARKLES, false));
    return animation;
}

// Still rays: the box's own glow turns behind them already.
RouletteSkinAnimation& BuildSkinReveal(GameObject& parent, Vec3 at) {
    return RewardWidgets::SkinReveal(parent, at, {RAYS_SIZE, false, REVEAL_ICON, 40, -230, REVEAL});
}

}  // namespace

UIGemBox* BuildGemBoxScreen(GameObject& uiRoot) {
    RewardArt::Register();
    engine::World& world = uiRoot.GetWorld();
    world.BeginBuild();

    GameObject& screen = world.CreateObject("UIGemBox", &uiRoot);
    screen.AddComponent<engine::UIPanel>().SetDepth(REWARD_SCREEN_DEPTH);
    auto& gemBox = screen.AddComponent<UIGemBox>();

    GameObject& panel = world.CreateObject("GemBoxPanel", &screen);
    gemBox.gemBoxPanel = &panel;
    RewardWidgets::Backdrop(panel, BACKDROP);

    // The card with its title and the chest.
    GameObject& card = world.CreateObject("Card", &panel);
    card.SetLocalPosition(CARD_POSITION);
    RewardWidgets::Card(card, CARD_SIZE, CARD);
    Caption(card, "Title", "A gift for you!", TITLE_POSITION - CARD_POSITION, 60, true, RewardArt::INK);
    Caption(card, "Subtitle", "Watch a video to open it", SUBTITLE_POSITION - CARD_POSITION, 34, false,
            RewardArt::QUIET_INK);
    gemBox.chestEffect = &BuildChest(card);

    // The open button, and the refusal that comes in late.
    {
        RewardWidgets::PrimaryButton claim =
            RewardWidgets::MakePrimaryButton(panel, "ButtonClaim", "Open", CLAIM_POSITION, BUTTON);
        claim.assistant->onClick.Add([&gemBox] { gemBox.OnButtonClaimClicked(); });
        gemBox.buttonClaim = claim.object;
        gemBox.tweenerButtonSpinEnter = claim.enter;
        gemBox.tweenerButtonSpinStay = claim.pulse;
    }
    {
        RewardWidgets::QuietButton cancel =
            RewardWidgets::MakeQuietButton(panel, "ButtonCancel", CANCEL_POSITION, BUTTON_TEXT);
        cancel.assistant->onClick.Add([&gemBox] { gemBox.OnButtonCancelClicked(); });
        gemBox.buttonCancel = cancel.object;
        gemBox.tweenerButtonCancelEnter = cancel.enter;
    }

    // The prize: the skin reveal over the chest; confetti and flying gems above everything.
    gemBox.getSkinEffect = &BuildSkinReveal(panel, CARD_POSITION + CHEST_POSITION);
    {
        GameObject& gemsPosition = world.CreateObject("GemsPosition", &panel);
        gemsPosition.SetLocalPosition(CARD_POSITION + CHEST_POSITION + Vec3{0, 250, 0});
        gemBox.gemsPostiton = &gemsPosition;
    }
    gemBox.confettiEffect = &RewardWidgets::Confetti(screen, CONFETTI);
    gemBox.collectGemEffect = &RewardWidgets::FlyingGems(screen, gemBox.gemsPostiton, FLYING_GEMS);

    panel.SetActive(false);
    world.EndBuild();
    return &gemBox;
}
