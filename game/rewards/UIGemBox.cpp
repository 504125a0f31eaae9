/*
 * Runs a visit to the gem box as a chain of timed routines. OnEnter sets up the prize and brings
 * in the buttons; a finished ad video leads to CoOpen, a refusal to CoCancel, and both end in
 * Leave. isClaimedOrCanceled makes the buttons ignore further taps, while _isSettled lets one
 * outcome start per visit. On exit, CoExit hides what is left in steps and releases the art.
 */
#include "rewards/UIGemBox.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/CollectGemEffect.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenScale.h"
#include "platform/CommonNativeManager.h"
#include "platform/PlatformManager.h"
#include "rewards/ChestAnimation.h"
#include "rewards/RewardArt.h"
#include "rewards/RouletteSkinAnimation.h"
#include "screens/GemsWidget.h"
#include "screens/ScreenPreparation.h"
#include "screens/Tweeners.h"
#include "screens/UIController.h"

namespace {

constexpr int FIRST_SKIN = 1;
constexpr int LAST_SKIN = 27;

}  // namespace

void UIGemBox::Awake() {
    gemBox = std::make_unique<GemBox>();
    // The appear tweens start hidden.
    for (engine::TweenScale* tween : {tweenerButtonSpinEnter, tweenerButtonCancelEnter}) Tweeners::Rewind(tween);
}

void UIGemBox::OnEnter() {
    // A visit starts afresh, also when the last one was hidden before its exit tweens were done.
    StopAllRoutines();
    for (engine::TweenScale* tween : {tweenerButtonSpinEnter, tweenerButtonCancelEnter}) Tweeners::Rewind(tween);
    // Covers an entry that comes before Awake has made the box.
    if (!gemBox) gemBox = std::make_unique<GemBox>();
    gemBox->SetupReward(false, RewardType::GEM);
    if (gemBoxPanel) gemBoxPanel->SetActive(true);
    if (confettiEffect) confettiEffect->SetActive(false);
    if (chestEffect) chestEffect->TriggerShow();
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    // Both flags are cleared before CoEnter starts, because it reads isClaimedOrCanceled after its
    // waits to decide whether the cancel button still appears.
    isClaimedOrCanceled = false;
    _isSettled = false;
    StartRoutine(CoEnter());
}

engine::Routine UIGemBox::CoEnter() {
    Tweeners::Play(tweenerButtonSpinEnter, true);
    co_await engine::WaitForSeconds{ENTER_PULSE_DELAY};

    if (tweenerButtonSpinStay) {
        tweenerButtonSpinStay->ResetToBeginning();
        tweenerButtonSpinStay->SetEnabled(true);
    }
    _active = true;
    co_await engine::WaitForSeconds{CANCEL_DELAY};

    // The refusal comes in late, and only while there is still a choice.
    if (!isClaimedOrCanceled) Tweeners::Play(tweenerButtonCancelEnter, true);
}

// The tap itself settles nothing; finishedVideo does. Until a video finishes, the player can still
// tap again or refuse.
void UIGemBox::OnButtonClaimClicked() {
    if (isClaimedOrCanceled) return;
    // The ad may end after this screen is gone, so the callback holds a weak handle and checks it
    // first.
    engine::Weak<UIGemBox> self(this);
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_REWARD_VIDEO,
        [self] {
            if (self) self->finishedVideo(true);
        },
        nullptr);
}

void UIGemBox::finishedVideo(bool isComplete) {
    engine::Log::Debug(std::string("finishedVideo Box") + (isComplete ? "True" : "False"));
    // A second video, or one that finishes after the refusal, must not open the box again.
    if (_isSettled) return;
    // An unfinished video counts as a refusal and takes the same way out as the cancel button.
    if (!isComplete) {
        Cancel();
        return;
    }
    _isSettled = true;
    isClaimedOrCanceled = true;
    if (CommonNativeManager::Exists()) CommonNativeManager::Instance()->ReportAnalytic("PresentBox_tap");
    StartRoutine(CoOpen());
}

// Pays out by prize type: a skin is stored as soon as its reveal starts, gems once they have flown
// to the counter. A prize value that can't be used is logged, and the screen still closes.
engine::Routine UIGemBox::CoOpen() {
    // 1. The chest bursts open; the buttons go.
    Reward prize = gemBox->Open();
    if (chestEffect) chestEffect->TriggerOpen();
    StopPulse();
    Tweeners::Play(tweenerButtonSpinEnter, false);
    Tweeners::Play(tweenerButtonCancelEnter, false);
    co_await engine::WaitForSeconds{OPEN_TIME};

    // 2. Confetti, then the prize.
    if (confettiEffect) confettiEffect->SetActive(true);
    if (prize.type == RewardType::SKIN) {
        co_await engine::WaitForSeconds{CONFETTI_TIME};
        std::optional<int> id = prize.IntValue();
        if (id && *id >= FIRST_SKIN && *id <= LAST_SKIN) {
            if (getSkinEffect) {
                getSkinEffect->SetSkinId(*id);
                getSkinEffect->Trigger(false);
            }
            // Outside the check for getSkinEffect, so the skin is unlocked and selected even when
            // no reveal is set.
            UserData::SetSkinStatus(*id);
            UserData::SetSelectedSkin(*id);
        } else {
            engine::Log::Error("Gem box: the skin prize \"" + prize.value + "\" is not a skin number");
        }
        co_await engine::WaitForSeconds{SKIN_REVEAL_TIME};
        Leave();
        // Ends the skin branch here, so the gem steps below never see a skin number as an amount.
        co_return;
    }

    std::optional<int> amount = prize.IntValue();
    if (!amount) engine::Log::Error("Gem box: the gem prize \"" + prize.value + "\" is not a number");
    // A value that isn't a number becomes 0: the rest of the sequence runs as usual and adds
    // nothing.
    int n = amount.value_or(0);
    co_await engine::WaitForSeconds{CONFETTI_TIME};

    // 3. The gems fly to the counter.
    if (collectGemEffect) collectGemEffect->Trigger(prize.value, n / GEMS_PER_FLYING_GEM);
    co_await engine::WaitForSeconds{GEMS_FLY_TIME};

    // 4. Paid, counted up, closed.
    UserData::UpdateTotalGem(n);
    if (UIController::Exists())
        if (GemsWidget* counter = UIController::Instance()->gemsWidget)
            counter->SetGemAnimated(UserData::GetTotalGem(), GEMS_COUNT_TIME);
    co_await engine::WaitForSeconds{GEMS_SETTLE_TIME};
    Leave();
}

void UIGemBox::OnButtonCancelClicked() {
    if (isClaimedOrCanceled) return;
    Cancel();
}

// Shared by the cancel button and an unfinished video. Setting _isSettled here is what makes
// finishedVideo ignore a video that ends later.
void UIGemBox::Cancel() {
    if (_isSettled) return;
    _isSettled = true;
    isClaimedOrCanceled = true;
    StartRoutine(CoCancel());
}

engine::Routine UIGemBox::CoCancel() {
    StopPulse();
    Tweeners::Play(tweenerButtonSpinEnter, false);
    Tweeners::Play(tweenerButtonCancelEnter, false);
    if (chestEffect) chestEffect->Hide();
    co_await engine::WaitForSeconds{CANCEL_LEAVE_TIME};
    Leave();
}

void UIGemBox::StopPulse() {
    if (!tweenerButtonSpinStay) return;
    tweenerButtonSpinStay->SetEnabled(false);
    // Disabling alone would leave the button at whatever size the pulse had reached; sampling at 0
    // returns it to the pulse's start.
    tweenerButtonSpinStay->Sample(0, false);
}

void UIGemBox::Leave() {
    if (UIController::Exists()) UIController::Instance()->PopState();
}

void UIGemBox::OnExit() {
    StartRoutine(CoExit());
}

// The confetti outlasts the panel by CONFETTI_LINGER_TIME, and the art is released after both are
// hidden. A new visit during these waits stops this routine through OnEnter, so a late step can't
// hide the new visit's panel or confetti.
engine::Routine UIGemBox::CoExit() {
    co_await engine::WaitForSeconds{EXIT_TIME};
    if (gemBoxPanel) gemBoxPanel->SetActive(false);
    _active = false;
    co_await engine::WaitForSeconds{CONFETTI_LINGER_TIME};
    if (confettiEffect) confettiEffect->SetActive(false);
    RewardArt::ReleaseGemBox();
}

// Covers a screen destroyed before CoExit reaches its last step.
void UIGemBox::OnDestroy() {
    RewardArt::ReleaseGemBox();
}

void UIGemBox::PrepareToEnter() {
    if (!gemBoxPanel) return;
    // Drops a preparation that is still running, so two never work on the panel at once.
    StopRoutine(_prepareRoutine);
    const engine::GameObject* reveal = getSkinEffect ? &getSkinEffect->GetGameObject() : nullptr;
    _prepareRoutine = StartRoutine(ScreenPreparation::PaintAhead(*gemBoxPanel, reveal));
}

// Coming back continues the same visit: the prize and both flags stay as they were.
void UIGemBox::OnRestore() {
    if (collectGemEffect) collectGemEffect->source = gemsPostiton;
    _active = true;
}

// Replaces the prize that OnEnter set up, so it takes effect only between entering and opening the
// box.
void UIGemBox::ExperimentRewardGem() {
    if (gemBox) gemBox->SetupReward(true, RewardType::GEM);
}

void UIGemBox::ExperimentRewardSkin() {
    if (gemBox) gemBox->SetupReward(true, RewardType::SKIN);
}
