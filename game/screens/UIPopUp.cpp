/*
 * Runs the skip offer: opening sets the shared ShowingSkipPopup flag, and the exit coroutine
 * clears it again. The skip button requests a rewarded video, whose callback leads to
 * finishedVideo, while cancelling just pops the state.
 */
#include "screens/UIPopUp.h"

#include "core/GameController.h"
#include "engine/log/Log.h"
#include "platform/PlatformManager.h"
#include "screens/Tweeners.h"
#include "screens/UIController.h"
#include "stages/MasterController.h"

void UIPopUp::SetShowingSkipPopup(bool showing) {
    if (MasterController::Exists()) MasterController::Instance()->ShowingSkipPopup = showing;
}

void UIPopUp::OnEnter() {
    SetShowingSkipPopup(true);
    Show(popUpPanel, true);
    for (engine::UITweener* tween : enterTweens) Tweeners::Restart(tween);
    _active = true;
}

void UIPopUp::OnExit() {
    StartRoutine(PlayExitAnimation());
}

engine::Routine UIPopUp::PlayExitAnimation() {
    co_await engine::NextFrame{};
    SetShowingSkipPopup(false);
    Show(popUpPanel, false);
    _active = false;
}

void UIPopUp::OnRestore() {
    _active = true;
}

void UIPopUp::OnButtonSkipClicked() {
    // The ad ends at some later time, when this screen may already be destroyed; the weak handle
    // turns the callback into a no-op then.
    engine::Weak<UIPopUp> self(this);
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_REWARD_VIDEO,
        [self] {
            if (self) self->finishedVideo(true);
        },
        nullptr);
}

void UIPopUp::finishedVideo(bool isComplete) {
    engine::Log::Debug(std::string("finishedVideo Pppup") + (isComplete ? "True" : "False"));
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    if (!isComplete) {
        if (ui) ui->PopState();
        return;
    }
    // The clear screen learns of the skip before the level controller is told that the video is
    // complete.
    if (ui && ui->uiGameClear) ui->uiGameClear->SetSkipped(true);
    if (GameController::Exists()) GameController::Instance()->OnVideoComplete();
}

void UIPopUp::OnButtonCancelClicked() {
    if (UIController::Exists()) UIController::Instance()->PopState();
}
