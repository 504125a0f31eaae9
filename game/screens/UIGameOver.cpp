/*
 * Plays the next button's scale tween forward on enter and backward on exit, while a coroutine
 * keeps the panel shown until the exit time has passed.
 */
#include "screens/UIGameOver.h"

#include "engine/tween/TweenScale.h"
#include "screens/Tweeners.h"

void UIGameOver::Awake() {
    tweenerNextButton = buttonNext ? buttonNext->GetComponent<engine::TweenScale>() : nullptr;
}

void UIGameOver::OnEnter() {
    Show(gameOverPanel, true);
    Tweeners::Forward(tweenerNextButton);
    _active = true;
}

void UIGameOver::OnExit() {
    PlayExitAnimation();
}

void UIGameOver::OnRestore() {
    _active = true;
}

void UIGameOver::PlayExitAnimation(std::function<void()> callback) {
    StartRoutine(ExitRoutine(std::move(callback)));
}

engine::Routine UIGameOver::ExitRoutine(std::function<void()> callback) {
    Tweeners::Reverse(tweenerNextButton);
    co_await engine::WaitForSeconds{EXIT_SECONDS};
    Show(gameOverPanel, false);
    // Runs while _active is still true, so a callback that asks Active() is told the screen has
    // not left yet.
    if (callback) callback();
    _active = false;
}
