#pragma once
// The gem box screen (state GemBox), pushed over the clear screen. The prize is drawn as the screen
// opens; a completed rewarded video opens the chest and pays it: gems fly into the counter, or
// the skin is revealed, unlocked and selected. "No thanks" comes in 3 s after the screen opens.
//
// One tap only: the first completed video or the refusal settles the screen (isClaimedOrCanceled
// is set then), and every later tap, or a second video's completion, is ignored until the next
// enter. The screen component sits on an object that stays shown; gemBoxPanel is what shows and
// hides. Game time.
#include <memory>

#include "engine/core/Component.h"
#include "rewards/GemBox.h"
#include "screens/IUIStateBehaviour.h"

namespace engine {
class TweenScale;
}
class ChestAnimation;
class CollectGemEffect;
class RouletteSkinAnimation;

class UIGemBox : public engine::Component, public IUIStateBehaviour {
public:
    // Seconds of the screen's steps.
    static constexpr float ENTER_PULSE_DELAY = 0.25f;
    static constexpr float CANCEL_DELAY = 2.75f;  // after the pulse starts: 3 s after the screen opens
    static constexpr float OPEN_TIME = 2.4f;
    static constexpr float CONFETTI_TIME = 0.4f;
    static constexpr float GEMS_FLY_TIME = 0.5f;
    static constexpr float GEMS_COUNT_TIME = 1.5f;
    static constexpr float GEMS_SETTLE_TIME = 1.65f;
    static constexpr float SKIN_REVEAL_TIME = 2.6f;
    static constexpr float CANCEL_LEAVE_TIME = 0.23f;
    static constexpr float EXIT_TIME = 0.25f;
    static constexpr float CONFETTI_LINGER_TIME = 0.5f;
    static constexpr int GEMS_PER_FLYING_GEM = 5;

    // ---- set by the scene ----
    engine::GameObject* gemBoxPanel = nullptr;  // the screen's root
    ChestAnimation* chestEffect = nullptr;
    CollectGemEffect* collectGemEffect = nullptr;
    engine::GameObject* gemsPostiton = nullptr;  // where the flying gems start
    engine::GameObject* confettiEffect = nullptr;
    RouletteSkinAnimation* getSkinEffect = nullptr;
    engine::GameObject* buttonClaim = nullptr;
    engine::GameObject* buttonCancel = nullptr;
    engine::TweenScale* tweenerButtonSpinEnter = nullptr;  // the claim button comes in
    engine::TweenScale* tweenerButtonSpinStay = nullptr;   // the claim button's pulse
    engine::TweenScale* tweenerButtonCancelEnter = nullptr;

    UIState State() const override { return UIState::GemBox; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    // Draws the prize and shows the closed chest.
    void OnEnter() override;
    // Hides the panel 0.25 s later and clears Active; the confetti goes 0.5 s after that.
    void OnExit() override;
    void OnRestore() override;
    // Paints the art the screen opens with, a sprite a frame, so its opening frames paint nothing.
    // Closing lets it go again.
    void PrepareToEnter() override;

    // The claim button: asks for a rewarded video; its completion opens the chest. Ignored once
    // the screen is settled.
    void OnButtonClaimClicked();
    // "No thanks": the chest goes away and the screen closes. Ignored once the screen is settled.
    void OnButtonCancelClicked();
    void OnLockUI() { isClaimedOrCanceled = true; }
    // The rewarded video's result: complete opens the chest, otherwise the screen closes.
    void finishedVideo(bool isComplete);
    // Test hooks: this opening's prize becomes 100 gems / a skin.
    void ExperimentRewardGem();
    void ExperimentRewardSkin();

    bool IsClaimedOrCanceled() const { return isClaimedOrCanceled; }
    // The box, made when the screen wakes.
    GemBox* Box() const { return gemBox.get(); }

    void Awake() override;
    // A screen prepared but never opened lets its art go with the scene.
    void OnDestroy() override;

private:
    engine::Routine CoEnter();
    engine::Routine CoOpen();
    engine::Routine CoCancel();
    engine::Routine CoExit();
    engine::RoutineId _prepareRoutine = 0;
    void Cancel();
    void StopPulse();
    void Leave();

    bool isClaimedOrCanceled = false;
    bool _isSettled = false;  // an opening or a refusal has been accepted in this visit
    std::unique_ptr<GemBox> gemBox;
    bool _active = false;
};
