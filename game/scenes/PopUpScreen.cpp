// The skip-level pop-up and the game-over panel: a dimmed backdrop and one centred card each. The
// pop-up's primary action is the video (with a small play icon); "No thanks" comes in late.
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ButtonAssistant.h"
#include "scenes/ScreenBuilders.h"
#include "scenes/ScreenWidgets.h"
#include "screens/ScreenArt.h"
#include "screens/UIController.h"
#include "screens/UIGameOver.h"
#include "screens/UIPopUp.h"

namespace {

using W = ScreenWidgets;
using engine::Vec2;

// Far wider than the UI root's 1080 units, so the dim still reaches past the screen's edges on
// tall phones and tablets.
constexpr Vec2 BACKDROP{4000, 4000};
constexpr Vec2 CARD_SIZE{820, 800};
constexpr Vec2 PRIMARY_SIZE{540, 150};
constexpr Vec2 SECONDARY_SIZE{340, 96};
constexpr engine::Color QUIET{0.93f, 0.93f, 0.96f, 1};  // the secondary button
constexpr float CANCEL_DELAY = 1.5f;                    // seconds before "No thanks" comes in

// The dim sprite and its collider share one size and one depth, -10. That keeps both beneath the
// card's body at depth 0, so the card and its buttons stay in front for drawing and for taps.
engine::GameObject& Backdrop(engine::GameObject& parent) {
    auto& dim = W::Sprite(parent, "Backdrop", ScreenArt::WHITE, BACKDROP, {}, ScreenArt::DIM, -10);
    dim.GetGameObject().AddComponent<engine::UICollider>(BACKDROP).SetDepth(-10);
    return dim.GetGameObject();
}

// The body is 28 units larger each way than the size asked for: 820 x 800 gives a sprite of 848 x
// 828. The card is a group of its own beside the backdrop, so a tween on it moves its contents and
// leaves the dim still.
engine::GameObject& Card(engine::GameObject& parent, Vec2 size) {
    engine::GameObject& card = W::Group(parent, "Card");
    W::Body(card, "Body", ScreenArt::Body::Card, size + Vec2{28, 28}, {}, ScreenArt::CARD_WHITE, 0);
    return card;
}

}  // namespace

// The screen component sits on the outer object and only the panel below it is hidden, so the
// component's own object stays active while the pop-up is closed.
void ScreenBuilders::PopUp(engine::GameObject& root, UIController& ui) {
    engine::GameObject& screenObject = W::Group(root, "UIPopUp");
    auto& screen = screenObject.AddComponent<UIPopUp>();
    ui.uiPopUp = &screen;
    // The click handlers are stored in the buttons, so they hold this weak handle and test it
    // first; a click after the screen has gone does nothing.
    engine::Weak<UIPopUp> self(&screen);

    engine::GameObject& panel = W::Panel(screenObject, "Pop Up Panel", POP_UP_DEPTH);
    Backdrop(panel);
    engine::GameObject& card = Card(panel, CARD_SIZE);
    // Pop returns the tween switched off. Collecting it in enterTweens is what lets the screen
    // start it when the pop-up opens.
    screen.enterTweens.push_back(&W::Pop(card, 0.85f, 1, 0.28f));

    W::Label(card, "Title", "Skip this level?", 60, {0, 300}, ScreenArt::INK, true);
    W::Label(card, "Text", "Watch a short video and go straight on to the next level.", 36, {0, 200},
             ScreenArt::INK_SOFT)
        .SetMaxWidth(640);
    W::Sprite(card, "Badge", ScreenArt::ROUND, {230, 230}, {0, 10}, ScreenArt::AMBER, 1);
    W::Sprite(card, "Skip", ScreenArt::ICON_SKIP, {120, 120}, {4, 18}, engine::Color::White(), 2);

    auto& video = W::Button<ButtonAssistant>(card, "Button Skip Video", PRIMARY_SIZE, {0, -200},
                                             ScreenArt::VIOLET, false);
    W::Icon(video.GetGameObject(), ScreenArt::ICON_PLAY, {60, 60}, {-180, 6});
    W::Label(video.GetGameObject(), "Label", "SKIP LEVEL", 50, {36, 6}, engine::Color::White(), true);
    video.onClick.Add([self] {
        if (self) self->OnButtonSkipClicked();
    });

    auto& cancel = W::Button<ButtonAssistant>(card, "Button Cancel", SECONDARY_SIZE, {0, -330}, QUIET, false);
    W::Label(cancel.GetGameObject(), "Label", "No thanks", 40, {0, 6}, ScreenArt::INK_SOFT);
    // Until it has come in it has no size, so an early tap cannot land on it.
    auto& late = W::Pop(cancel.GetGameObject(), 0, 1, 0.3f);
    // Counted from the start of the tween, the button begins to grow at 1.5 seconds and has its
    // full size at 1.8.
    late.delay = CANCEL_DELAY;
    screen.enterTweens.push_back(&late);
    cancel.onClick.Add([self] {
        if (self) self->OnButtonCancelClicked();
    });

    // Hidden only once the whole tree stands; the screen opens it later through popUpPanel.
    panel.SetActive(false);
    screen.popUpPanel = &panel;
}

void ScreenBuilders::GameOver(engine::GameObject& root, UIController& ui) {
    engine::GameObject& screenObject = W::Group(root, "UIGameOver");
    auto& screen = screenObject.AddComponent<UIGameOver>();
    ui.uiGameOver = &screen;

    engine::GameObject& panel = W::Panel(screenObject, "Game Over Panel", GAME_OVER_DEPTH);
    Backdrop(panel);
    engine::GameObject& card = Card(panel, {760, 520});
    W::Label(card, "Title", "Out of drops!", 60, {0, 150}, ScreenArt::INK, true);
    auto& retry =
        W::Button<ButtonAssistant>(card, "Button Try Again", PRIMARY_SIZE, {0, -80}, ScreenArt::BLUE, false);
    W::Icon(retry.GetGameObject(), ScreenArt::ICON_RETRY, {66, 66}, {-150, 6});
    W::Label(retry.GetGameObject(), "Label", "TRY AGAIN", 50, {40, 6}, engine::Color::White(), true);
    // Sampling at 0 puts the button at scale 0 at once, since a tween that is switched off would
    // leave it at full size. No field keeps this tween, so it has to be looked up on the button's
    // object, which the screen receives as buttonNext.
    W::Pop(retry.GetGameObject(), 0, 1, 0.3f).Sample(0, false);
    panel.SetActive(false);
    screen.gameOverPanel = &panel;
    screen.buttonNext = &retry.GetGameObject();
}
