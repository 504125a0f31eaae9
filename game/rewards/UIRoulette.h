#pragma once
// The roulette screen (state Roulette), pushed over the clear screen. The prize and the wheel's
// layout are fixed 0.25 s after it opens; a completed rewarded video then releases the spin, and
// the prize is paid when the pointer stops: gems fly into the counter, or the skin is revealed,
// unlocked and selected. "No thanks" comes in 3 s after the screen opens.
//
// One tap only: the first completed video or the refusal settles the screen (isClaimedOrCanceled
// is set then), and every later tap, or a second video's completion, is ignored until the next
// enter. The screen component sits on an object that stays shown; roulettePanel is what shows and
// hides. Game time.
#include "engine/core/Component.h"
#include "rewards/Reward.h"
#include "screens/IUIStateBehaviour.h"

namespace engine {
class TweenScale;
}
class CollectGemEffect;
class RouletteSkinAnimation;
class RouletteWidget;

class UIRoulette : public engine::Component, public IUIStateBehaviour {
public:
    // Seconds of the screen's steps.
    static constexpr float ENTER_SETUP_DELAY = 0.25f;
    static constexpr float CANCEL_DELAY = 2.75f;  // after the set-up: 3 s after the screen opens
    static constexpr float PRIZE_DELAY = 0.5f;
    static constexpr float GEMS_FLY_TIME = 0.5f;
    static constexpr float GEMS_COUNT_TIME = 1.5f;
    static constexpr float GEMS_SETTLE_TIME = 1.2f;
    static constexpr float SKIN_REVEAL_TIME = 2.2f;
    static constexpr float LEAVE_TIME = 0.4f;
    static constexpr float CANCEL_LEAVE_TIME = 0.25f;

    // ---- set by the scene ----
    engine::GameObject* roulettePanel = nullptr;  // the screen's root
    RouletteWidget* rouletteWidget = nullptr;
    CollectGemEffect* collectGemEffect = nullptr;
    engine::GameObject* gemsPostiton = nullptr;  // where the flying gems start
    engine::GameObject* confettiEffect = nullptr;
    RouletteSkinAnimation* getSkinEffect = nullptr;
    engine::GameObject* buttonSpin = nullptr;
    engine::GameObject* buttonCancel = nullptr;
    engine::TweenScale* tweenerButtonSpinEnter = nullptr;
    engine::TweenScale* tweenerButtonSpinStay = nullptr;  // the spin button's pulse
    engine::TweenScale* tweenerButtonCancelEnter = nullptr;
    engine::TweenScale* tweenerBannerEnter = nullptr;
    engine::TweenScale* tweenerRouletteEnter = nullptr;

    UIState State() const override { return UIState::Roulette; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    void OnEnter() override;
    // Hides the panel one frame later, then clears Active.
    void OnExit() override;
    void OnRestore() override;
    // Paints the art the screen opens with, one sprite a frame (the wheel alone takes tens of
    // milliseconds), so that its opening frames paint nothing. Closing lets it go again.
    void PrepareToEnter() override;

    // The spin button: asks for a rewarded video; its completion spins. Ignored once the screen
    // is settled, and before the prize is set up.
    void OnSpinButtonClicked();
    // "No thanks": closes the screen without a prize. Ignored once the screen is settled.
    void OnCancelButtonClicked();
    void OnLockUI() { isClaimedOrCanceled = true; }
    // The rewarded video's result: complete spins the wheel, otherwise the screen closes.
    void finishedVideo(bool isComplete);
    // The pointer stopped: pays the prize, then pops the screen.
    void SpinEndedCallback();
    // Test hooks: the wheel set up for the 100 gems prize / a skin prize.
    void CheatGetGem();
    void CheatGetSkin();

    bool IsClaimedOrCanceled() const { return isClaimedOrCanceled; }
    const Reward& CurrentReward() const { return _reward; }

    void Awake() override;
    // A screen prepared but never opened lets its art go with the scene.
    void OnDestroy() override;

private:
    engine::Routine CoEnter();
    engine::Routine CoGems();
    engine::Routine CoSkin();
    engine::Routine CoCancel();
    engine::Routine CoExit();
    void Cancel();
    void StopPulse();
    void Leave();

    Reward _reward;
    bool _active = false;
    bool isClaimedOrCanceled = false;
    bool _isRewardReady = false;  // the prize of this visit is drawn
    bool _isSettled = false;      // a spin or a refusal has been accepted in this visit
    engine::RoutineId _prepareRoutine = 0;
};
