// The in-game controls along the bottom: retry (left), check (centre, largest) and skip (right,
// sliding in after 3 s and then shaking, flashing and sweeping a light to draw the eye).
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ButtonAssistant.h"
#include "scenes/ScreenBuilders.h"
#include "scenes/ScreenWidgets.h"
#include "screens/ButtonSkipWiddget.h"
#include "screens/CheckButton.h"
#include "screens/ScreenArt.h"
#include "screens/UIController.h"
#include "screens/UIInGame.h"
#include "screens/UIReady.h"

namespace {

using W = ScreenWidgets;
using engine::Vec2;

constexpr Vec2 BAR_OFFSET{0, 200};  // the controls' row, from the bottom edge
constexpr float RETRY_X = -370;
constexpr float SKIP_X = 350;
constexpr float RETRY_SIZE = 136;
constexpr float CHECK_SIZE = 232;
constexpr Vec2 SKIP_SIZE{250, 124};
constexpr float OFF_SCREEN = 720;  // how far beyond their place the side controls wait, off even a tablet
constexpr float ENTER_SECONDS = 0.35f;

// The skip button's idle shake: a quick wobble in the first fifth of each 2 s loop, then still.
engine::AnimationCurve ShakeCurve() {
    engine::AnimationCurve curve;
    const float wobble[] = {0, 1, -1, 0.8f, -0.8f, 0.5f, -0.3f, 0};
    for (int i = 0; i < 8; ++i) curve.AddKey({0.025f * static_cast<float>(i), wobble[i], 0, 0});
    curve.AddKey({1, 0, 0, 0});
    return curve;
}

// The light sweep crosses the button in the first third of its loop and waits at the far side.
engine::AnimationCurve SweepCurve() {
    return engine::AnimationCurve::Linear(0, 0, 0.35f, 1);
}

}  // namespace

void ScreenBuilders::InGame(engine::GameObject& root, UIController& ui) {
    engine::GameObject& panel = W::Panel(root, "UIInGame", IN_GAME_DEPTH);
    auto& screen = panel.AddComponent<UIInGame>();
    ui.uiInGame = &screen;
    engine::Weak<UIInGame> self(&screen);

    engine::GameObject& bar = W::Group(panel, "Controls");
    bar.AddComponent<engine::UIAnchor>(engine::AnchorSide::Bottom, BAR_OFFSET);
    {
        auto& retry = W::Button<ButtonAssistant>(bar, "Button Retry", {RETRY_SIZE, RETRY_SIZE}, {RETRY_X, 0},
                                                 engine::Color::White(), true);
        W::Icon(retry.GetGameObject(), ScreenArt::ICON_RETRY, {78, 78}, {0, 4}, ScreenArt::BLUE);
        W::Slide(retry.GetGameObject(), {RETRY_X - OFF_SCREEN, 0}, {RETRY_X, 0}, ENTER_SECONDS);
        retry.onClick.Add([self] {
            if (self) self->OnButtonRetryClicked();
        });
        screen.buttonRetry = &retry.GetGameObject();
    }
    {
        auto& check = W::Button<CheckButton>(bar, "Button Check", {CHECK_SIZE, CHECK_SIZE}, {0, 16},
                                             ScreenArt::GREEN, true);
        W::Icon(check.GetGameObject(), ScreenArt::ICON_CHECK, {132, 132}, {0, 6});
        W::Pop(check.GetGameObject(), 0, 1, ENTER_SECONDS);
        screen.buttonCheck = &check.GetGameObject();
    }
    {
        auto& skip = W::Button<ButtonAssistant>(bar, "Button Skip", SKIP_SIZE, {SKIP_X + OFF_SCREEN, 0},
                                                ScreenArt::AMBER, false);
        engine::GameObject& object = skip.GetGameObject();
        auto& widget = object.AddComponent<ButtonSkipWiddget>();
        widget.tweenerEnter = &W::Slide(object, {SKIP_X + OFF_SCREEN, 0}, {SKIP_X, 0}, ENTER_SECONDS);

        // The shake moves a child holding the face, so it never fights the slide.
        engine::GameObject& face = W::Group(object, "Face");
        W::Icon(face, ScreenArt::ICON_SKIP, {56, 56}, {-62, 6});
        W::Label(face, "Label", "SKIP", 42, {28, 6}, engine::Color::White(), true);
        auto& shake = W::Slide(face, {0, 0}, {10, 0}, 2.0f, engine::Ease::Linear);
        shake.style = engine::UITweener::Style::Loop;
        shake.animationCurve = ShakeCurve();
        widget.tweenerShake = &shake;

        auto& flash = W::Body(object, "Flash", ScreenArt::Body::Button, SKIP_SIZE, {},
                              engine::Color::White().WithAlpha(0), 2);
        auto& flashTween = W::Fade(flash.GetGameObject(), 0, 0.35f, 0.6f);
        flashTween.style = engine::UITweener::Style::PingPong;
        widget.tweenerFlash = &flashTween;

        auto& glint = W::Sprite(object, "Light", ScreenArt::GLINT, {36, 96}, {-90, 6},
                                engine::Color::White().WithAlpha(0.5f), 3);
        auto& sweep = W::Slide(glint.GetGameObject(), {-90, 6}, {90, 6}, 2.2f, engine::Ease::Linear);
        sweep.style = engine::UITweener::Style::Loop;
        sweep.animationCurve = SweepCurve();
        widget.tweenerLight = &sweep;

        skip.onClick.Add([self] {
            if (self) self->OnButtonSkipClicked();
        });
        screen.buttonSkip = &object;
    }
    // The ready screen's prompt; the in-game screen hides it once play starts.
    screen.TapToStart = ui.uiReady ? ui.uiReady->TapToStart : nullptr;
}
