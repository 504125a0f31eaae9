/*
 * Keeps a pair of buttons in step with the stored mute setting: Start picks which one shows, and a
 * tap inverts the setting.
 */
#include "screens/SoundButtonAssistant.h"

#include "data/UserData.h"
#include "engine/ui/UISprite.h"

void SoundButtonAssistant::Start() {
    _sprite = GetComponent<engine::UISprite>();
    // Without this return both halves would arrange the pair.
    if (!_isMute) return;
    if (UserData::IsMute()) {
        if (_otherButton) _otherButton->SetActive(false);
    } else {
        if (_otherButton) _otherButton->SetActive(true);
        GetGameObject().SetActive(false);
    }
}

void SoundButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    UserData::SetIsMute(!UserData::IsMute());
    GetGameObject().SetActive(false);
    if (_otherButton) _otherButton->SetActive(true);
}
