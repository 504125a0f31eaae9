/*
 * Turns a tap into the click sound and then onClick, which is raised even when no SEManager
 * exists.
 */
#include "frame/ButtonAssistant.h"

#include "engine/ui/UIButton.h"
#include "frame/SEManager.h"

void ButtonAssistant::Awake() {
    _button = GetComponent<engine::UIButton>();
}

void ButtonAssistant::OnClick() {
    if (SEManager::Exists()) SEManager::Instance()->PlaySE(CLICK_SOUND, 0, 1, 1);
    onClick.Raise();
}
