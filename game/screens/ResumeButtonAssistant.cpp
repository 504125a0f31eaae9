/*
 * Undoes a pause in the same order in which it was made. The time scale becomes 1 whatever it was
 * before, and absent managers are skipped.
 */
#include "screens/ResumeButtonAssistant.h"

#include "engine/core/World.h"
#include "frame/BGMManager.h"
#include "platform/AdManager.h"

void ResumeButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    GetWorld().SetTimeScale(1);
    if (_canvas) _canvas->SetActive(false);
    if (AdManager::Exists()) AdManager::Instance()->UpdateAdWithPause(false);
    if (BGMManager::Exists()) BGMManager::Instance()->Resume();
}
