#pragma once
// The game-over screen: a panel whose one button scales in on enter and out on exit. No flow of
// the game switches to it (a failed level restarts in place), but it behaves as a screen should.
#include <functional>

#include "screens/UIScreen.h"

namespace engine {
class TweenScale;
}

class UIGameOver : public UIScreen {
public:
    static constexpr float EXIT_SECONDS = 0.8f;

    // ---- set by the scene ----
    engine::GameObject* gameOverPanel = nullptr;
    engine::GameObject* buttonNext = nullptr;

    UIState State() const override { return UIState::GameOver; }
    void OnEnter() override;
    void OnExit() override;
    void OnRestore() override;
    // The button scales out; 0.8 s later the panel hides, callback runs (when set) and Active drops.
    void PlayExitAnimation(std::function<void()> callback = nullptr);

    void Awake() override;

private:
    engine::Routine ExitRoutine(std::function<void()> callback);

    engine::TweenScale* tweenerNextButton = nullptr;
};
