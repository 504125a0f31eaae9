/*
 * Runs a visit to the roulette as a chain of timed routines. OnEnter resets the flags and starts
 * CoEnter, which fixes the prize; a tap then asks for a video, finishedVideo starts the spin, and
 * SpinEndedCallback pays through CoGems or CoSkin. These two, like CoCancel, end in Leave, which
 * pops the state. _isRewardReady holds taps back until the prize exists, and _isSettled lets a
 * single spin or refusal through per visit.
 */
#include "rewards/UIRoulette.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "core/CollectGemEffect.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "platform/CommonNativeManager.h"
#include "platform/PlatformManager.h"
#include "rewards/RewardArt.h"
#include "rewards/RouletteSkinAnimation.h"
#include "rewards/RouletteWidget.h"
#include "screens/GemsWidget.h"
#include "screens/ScreenPreparation.h"
#include "screens/Tweeners.h"
#include "screens/UIController.h"

namespace {

// The skin numbers CoSkin accepts, both ends included: a prize of "27" is unlocked, while "0" or
// "28" is logged and unlocks nothing.
constexpr int FIRST_SKIN = 1;
constexpr int LAST_SKIN = 27;

// How many gems fly for a prize: a fifth of it, for the amounts the wheel gives.
int FlyingGems(int amount) {
    // Amounts are matched exactly, so a new prize amount needs its own case or it sends the
    // default's 10 gems.
    switch (amount) {
        case 70:
            return 15;
        case 100:
            return 20;
        case 150:
            return 30;
        case 200:
            return 40;
        default:
            return 10;
    }
}

}  // namespace

void UIRoulette::Awake() {
    // The appear tweens start hidden.
    for (engine::TweenScale* tween :
         {tweenerButtonSpinEnter, tweenerButtonCancelEnter, tweenerBannerEnter, tweenerRouletteEnter})
        Tweeners::Rewind(tween);
}

void UIRoulette::OnDestroy() {
    RewardArt::ReleaseRoulette();
}

void UIRoulette::PrepareToEnter() {
    if (!roulettePanel) return;
    // A repeated call restarts the preparation, so two painting routines do not run side by side.
    StopRoutine(_prepareRoutine);
    // The wheel's items, made when the wheel first wakes, are small; its other looks are the steps
    // of its chasing lights.
    const engine::GameObject* reveal = getSkinEffect ? &getSkinEffect->GetGameObject() : nullptr;
    // Null when the widget or its background is missing, so the sprite names below are read only
    // through a valid widget.
    const engine::UISprite* wheel = rouletteWidget ? rouletteWidget->background : nullptr;
    _prepareRoutine = StartRoutine(ScreenPreparation::PaintAhead(
        *roulettePanel, reveal, wheel, wheel ? rouletteWidget->bgSpriteNames : std::vector<std::string>{}));
}

// A pending CoExit has to be stopped first: left running, it would hide the panel shown here on
// the next frame, clear _active and release the art.
void UIRoulette::OnEnter() {
    // A visit starts afresh, also when the last one was hidden before its exit tweens were done.
    StopAllRoutines();
    for (engine::TweenScale* tween :
         {tweenerButtonSpinEnter, tweenerButtonCancelEnter, tweenerBannerEnter, tweenerRouletteEnter})
        Tweeners::Rewind(tween);
    if (roulettePanel) roulettePanel->SetActive(true);
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    if (confettiEffect) confettiEffect->SetActive(false);
    isClaimedOrCanceled = false;
    _isRewardReady = false;
    _isSettled = false;
    StartRoutine(CoEnter());
}

engine::Routine UIRoulette::CoEnter() {
    // 1. The button, the banner and the wheel come in.
    Tweeners::Play(tweenerButtonSpinEnter, true);
    Tweeners::Play(tweenerBannerEnter, true);
    Tweeners::Play(tweenerRouletteEnter, true);
    co_await engine::WaitForSeconds{ENTER_SETUP_DELAY};

    // 2. The prize and the layout are fixed now; the video only releases the spin.
    if (rouletteWidget) rouletteWidget->SetupReward(false, RewardType::GEM);
    if (rouletteWidget) _reward = rouletteWidget->CurrentReward();
    _isRewardReady = true;
    if (tweenerButtonSpinStay) {
        tweenerButtonSpinStay->ResetToBeginning();
        tweenerButtonSpinStay->SetEnabled(true);
    }
    _active = true;
    co_await engine::WaitForSeconds{CANCEL_DELAY};

    // 3. The refusal comes in late, and only while there is still a choice.
    if (!isClaimedOrCanceled) Tweeners::Play(tweenerButtonCancelEnter, true);
}

// The tap settles nothing by itself: a refusal stays possible until the video completes, and
// whichever comes first wins. The weak pointer covers a screen destroyed while the video plays.
void UIRoulette::OnSpinButtonClicked() {
    if (isClaimedOrCanceled || !_isRewardReady) return;
    engine::Weak<UIRoulette> self(this);
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_REWARD_VIDEO,
        [self] {
            if (self) self->finishedVideo(true);
        },
        nullptr);
}

// Tests _isSettled and not isClaimedOrCanceled, because OnLockUI sets only the latter: a video
// already under way when the UI was locked can still spin the wheel.
void UIRoulette::finishedVideo(bool isComplete) {
    engine::Log::Debug(std::string("finishedVideo Roulette") + (isComplete ? "True" : "False"));
    // A second video, or one that finishes after the refusal, must not spin again.
    if (_isSettled || !_isRewardReady) return;
    if (!isComplete) {
        Cancel();
        return;
    }
    _isSettled = true;
    isClaimedOrCanceled = true;
    if (CommonNativeManager::Exists()) CommonNativeManager::Instance()->ReportAnalytic("Roulette_tap");
    engine::Weak<UIRoulette> self(this);
    // Spin's result replaces the prize kept from CoEnter, and SpinEndedCallback chooses the payout
    // by its type.
    if (rouletteWidget)
        _reward = rouletteWidget->Spin([self] {
            if (self) self->SpinEndedCallback();
        });
    StopPulse();
    Tweeners::Play(tweenerButtonSpinEnter, false);
    Tweeners::Play(tweenerButtonCancelEnter, false);
}

void UIRoulette::SpinEndedCallback() {
    StartRoutine(_reward.type == RewardType::GEM ? CoGems() : CoSkin());
}

// From the pointer's stop to Leave this takes 0.5 + 0.5 + 1.2 + 0.4 = 2.6 s. The counter starts at
// 1.0 s and runs for 1.5 s, so it finishes 0.1 s before the screen is popped.
engine::Routine UIRoulette::CoGems() {
    co_await engine::WaitForSeconds{PRIZE_DELAY};
    std::optional<int> amount = _reward.IntValue();
    if (!amount) engine::Log::Error("Roulette: the gem prize \"" + _reward.value + "\" is not a number");
    int n = amount.value_or(0);
    if (collectGemEffect) collectGemEffect->Trigger(std::to_string(n), FlyingGems(n));
    co_await engine::WaitForSeconds{GEMS_FLY_TIME};

    // The stored total changes first, because the counter below reads it back as its target.
    UserData::UpdateTotalGem(n);
    if (UIController::Exists())
        if (GemsWidget* counter = UIController::Instance()->gemsWidget)
            counter->SetGemAnimated(UserData::GetTotalGem(), GEMS_COUNT_TIME);
    co_await engine::WaitForSeconds{GEMS_SETTLE_TIME};

    Tweeners::Play(tweenerBannerEnter, false);
    Tweeners::Play(tweenerRouletteEnter, false);
    co_await engine::WaitForSeconds{LEAVE_TIME};
    Leave();
}

engine::Routine UIRoulette::CoSkin() {
    co_await engine::WaitForSeconds{PRIZE_DELAY};
    std::optional<int> id = _reward.IntValue();
    if (id && *id >= FIRST_SKIN && *id <= LAST_SKIN) {
        if (getSkinEffect) {
            getSkinEffect->SetSkinId(*id);
            getSkinEffect->Trigger(true);
        }
        if (confettiEffect) confettiEffect->SetActive(true);
        // Unlocking does not depend on getSkinEffect and comes before the wait, so the skin is
        // kept even without the effect or when the routine is stopped during the reveal.
        UserData::SetSkinStatus(*id);
        UserData::SetSelectedSkin(*id);
    } else {
        engine::Log::Error("Roulette: the skin prize \"" + _reward.value + "\" is not a skin number");
    }
    // A bad skin number goes through the same wait, so the screen still closes.
    co_await engine::WaitForSeconds{SKIN_REVEAL_TIME};

    Tweeners::Play(tweenerBannerEnter, false);
    Tweeners::Play(tweenerRouletteEnter, false);
    co_await engine::WaitForSeconds{LEAVE_TIME};
    Leave();
}

void UIRoulette::OnCancelButtonClicked() {
    if (isClaimedOrCanceled) return;
    Cancel();
}

// Reached from the refusal tap and from an incomplete video; the flag keeps a second CoCancel, and
// with it a second PopState, from starting.
void UIRoulette::Cancel() {
    if (_isSettled) return;
    _isSettled = true;
    isClaimedOrCanceled = true;
    StartRoutine(CoCancel());
}

engine::Routine UIRoulette::CoCancel() {
    StopPulse();
    Tweeners::Play(tweenerButtonSpinEnter, false);
    Tweeners::Play(tweenerButtonCancelEnter, false);
    Tweeners::Play(tweenerBannerEnter, false);
    Tweeners::Play(tweenerRouletteEnter, false);
    co_await engine::WaitForSeconds{CANCEL_LEAVE_TIME};
    Leave();
}

// Disabling alone would leave the button at whatever scale the pulse had reached, so the tween is
// also put back to its start.
void UIRoulette::StopPulse() {
    if (!tweenerButtonSpinStay) return;
    tweenerButtonSpinStay->SetEnabled(false);
    tweenerButtonSpinStay->Sample(0, false);
}

void UIRoulette::Leave() {
    if (UIController::Exists()) UIController::Instance()->PopState();
}

void UIRoulette::OnExit() {
    StartRoutine(CoExit());
}

// The art is released only after the panel is hidden, so nothing on show loses its sprites.
engine::Routine UIRoulette::CoExit() {
    co_await engine::NextFrame{};
    if (roulettePanel) roulettePanel->SetActive(false);
    _active = false;
    RewardArt::ReleaseRoulette();
}

void UIRoulette::OnRestore() {
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    _active = true;
}

// Copies the forced prize so that CurrentReward() reports it before a spin; the visit's flags stay
// as they are.
void UIRoulette::CheatGetGem() {
    if (!rouletteWidget) return;
    rouletteWidget->ExperimentRewardGem();
    _reward = rouletteWidget->CurrentReward();
}

void UIRoulette::CheatGetSkin() {
    if (!rouletteWidget) return;
    rouletteWidget->ExperimentRewardSkin();
    _reward = rouletteWidget->CurrentReward();
}
