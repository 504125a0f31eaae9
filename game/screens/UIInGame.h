#pragma once
// The in-game overlay: retry (restart in place), check (judge now) and skip (opens the skip-level
// pop-up, sliding in 3 s after play starts). When the level is cleared the controls leave; the
// switch to the clear screen waits for that exit to finish.
#include "screens/UIScreen.h"

namespace engine {
class TweenPosition;
class TweenScale;
}  // namespace engine

class ButtonSkipWiddget;

class UIInGame : public UIScreen {
public:
    static constexpr float BUTTON_SKIP_DELAY = 3.0f;

    // ---- set by the scene ----
    engine::GameObject* buttonRetry = nullptr;
    engine::GameObject* buttonSkip = nullptr;
    engine::GameObject* buttonCheck = nullptr;
    engine::GameObject* TapToStart = nullptr;

    UIState State() const override { return UIState::InGame; }
    // Nothing during the tutorial; otherwise the controls come in and the skip timer starts.
    void OnEnter() override;
    // Keeps Active: the screen leaves through OnGameClear's animation instead.
    void OnExit() override {}
    void OnRestore() override;

    // The exit animation; Active drops when it has finished.
    void OnGameClear();
    // The collection picture is revealed: retry and skip leave early.
    void OnCollectionStageClear();
    // Restarts the level in place unless it is over.
    void OnButtonRetryClicked();
    // Opens the skip-level pop-up over this screen.
    void OnButtonSkipClicked();

    void Awake() override;

private:
    engine::Routine PlayEnterAnimation();
    engine::Routine PlayButtonSkipAnimation();
    engine::Routine PlayExitAnimation();

    engine::TweenPosition* tweenerRetry = nullptr;
    engine::TweenPosition* tweenerSkip = nullptr;  // taken, never played: the widget animates the skip
    engine::TweenScale* tweenerCheck = nullptr;
    ButtonSkipWiddget* buttonSkipWidget = nullptr;
};
