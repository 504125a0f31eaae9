/*
 * Requests a rewarded video on a tap; the advert's callback feeds finishedVideo, which tells the
 * game controller and then hides the pop-up.
 */
#include "screens/SkipLevelButton.h"

#include <string>

#include "core/GameController.h"
#include "engine/log/Log.h"
#include "platform/PlatformManager.h"

void SkipLevelButton::OnClick() {
    // Held weakly, because the advert may report after this button has been destroyed.
    engine::Weak<SkipLevelButton> self(this);
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_REWARD_VIDEO,
        [self] {
            if (self) self->finishedVideo(true);
        },
        nullptr);
}

void SkipLevelButton::finishedVideo(bool isComplete) {
    engine::Log::Debug(std::string("finishedVideo Skip Level") + (isComplete ? "True" : "False"));
    if (isComplete && GameController::Exists()) GameController::Instance()->OnVideoComplete();
    if (Popup) Popup->SetActive(false);
}
