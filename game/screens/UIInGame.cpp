/*
 * Moves the in-game buttons in and out with tweens and coroutines. Awake finds the tweeners and
 * sets the starting poses that OnEnter plays forward from; the skip button follows later through
 * its own widget. OnGameClear reverses the entrance and drops _active once the widget's duration
 * has passed. Clicks are handed on to the level controller or to the screen controller.
 */
#include "screens/UIInGame.h"

#include "core/GameController.h"
#include "data/UserData.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "screens/ButtonSkipWiddget.h"
#include "screens/Tweeners.h"
#include "screens/UIController.h"

namespace {

// Without a level controller the answer is false, so the skip button can still come in.
bool LevelIsOver() {
    return GameController::Exists() && GameController::Instance()->IsGameOver;
}

}  // namespace

void UIInGame::Awake() {
    tweenerRetry = buttonRetry ? buttonRetry->GetComponent<engine::TweenPosition>() : nullptr;
    Tweeners::Rewind(tweenerRetry);
    tweenerSkip = buttonSkip ? buttonSkip->GetComponent<engine::TweenPosition>() : nullptr;
    tweenerCheck = buttonCheck ? buttonCheck->GetComponent<engine::TweenScale>() : nullptr;
    // A retry start goes straight into play, so the check button keeps its shown scene pose.
    if (!UIController::IsRetry()) Tweeners::Rewind(tweenerCheck);
    // Overshooting as it pops in, the check button is drawn larger than any round button before
    // it: its sprite is painted for that now, not in the pop's first frames.
    if (auto* body = buttonCheck ? buttonCheck->GetComponent<engine::UISprite>() : nullptr)
        body->PrepareAtScale(*buttonCheck, Tweeners::LargestScale(tweenerCheck));
    buttonSkipWidget = buttonSkip ? buttonSkip->GetComponent<ButtonSkipWiddget>() : nullptr;
    if (buttonSkipWidget) buttonSkipWidget->Hide();
    // Hidden here because OnEnter returns at once in the tutorial and never reaches its own hiding
    // of the prompt.
    if (UserData::IsTutorial()) Show(TapToStart, false);
}

void UIInGame::OnEnter() {
    if (UserData::IsTutorial()) return;
    Show(TapToStart, false);
    StartRoutine(PlayEnterAnimation());
    _active = true;
}

engine::Routine UIInGame::PlayEnterAnimation() {
    Tweeners::Forward(tweenerRetry);
    // On a retry Awake left this button in its shown pose, so there is no entrance to play.
    if (!UIController::IsRetry()) Tweeners::Forward(tweenerCheck);
    co_await PlayButtonSkipAnimation();
}

engine::Routine UIInGame::PlayButtonSkipAnimation() {
    co_await engine::WaitForSeconds{BUTTON_SKIP_DELAY};
    // The level may have been cleared or lost during the delay; checking again after the wait
    // keeps the button from sliding in over a finished level.
    if (!_active || LevelIsOver() || !buttonSkipWidget) co_return;
    buttonSkipWidget->Enter();
    co_await engine::WaitForSeconds{buttonSkipWidget->EnterDuration()};
    buttonSkipWidget->Stay();
}

void UIInGame::OnRestore() {
    _active = true;
}

void UIInGame::OnGameClear() {
    StartRoutine(PlayExitAnimation());
}

engine::Routine UIInGame::PlayExitAnimation() {
    // Both tweens are stopped before they are reversed, since the clear may arrive while the
    // entrance is still playing.
    Tweeners::Stop(tweenerRetry);
    Tweeners::Stop(tweenerCheck);
    Tweeners::Reverse(tweenerRetry);
    Tweeners::Reverse(tweenerCheck);
    float wait = 0;
    if (buttonSkipWidget) {
        buttonSkipWidget->Exit();
        // The widget's enter duration also serves as the length of its exit; without a widget the
        // wait is 0.
        wait = buttonSkipWidget->EnterDuration();
    }
    co_await engine::WaitForSeconds{wait};
    _active = false;
}

void UIInGame::OnCollectionStageClear() {
    // The check button and _active are left alone here; OnGameClear deals with both.
    Tweeners::Reverse(tweenerRetry);
    if (buttonSkipWidget) buttonSkipWidget->Exit();
}

void UIInGame::OnButtonRetryClicked() {
    if (!GameController::Exists()) return;
    GameController* level = GameController::Instance();
    if (!level->IsGameOver) level->ResetGame(true);
}

void UIInGame::OnButtonSkipClicked() {
    if (UIController::Exists()) UIController::Instance()->PushState(UIState::PopUp);
}
