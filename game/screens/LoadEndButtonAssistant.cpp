/*
 * Stores the enabled state and passes it to the toolkit button if there is one; a click runs the
 * base response before the fade.
 */
#include "screens/LoadEndButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "engine/ui/UIButton.h"
#include "screens/Navigate.h"

void LoadEndButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    Navigate::Fade(SceneName::GAME);
}

void LoadEndButtonAssistant::ChangeInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    if (_button) _button->SetButtonEnabled(isInteractable);
}
