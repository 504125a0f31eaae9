/*
 * Repaints the toggle from the saved vibration setting; a click flips that setting first, then
 * copies the resulting colour to the button's states.
 */
#include "screens/VibrateButtonAsisstant.h"

#include "data/UserData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

void VibrateButtonAsisstant::Start() {
    if (!_sprite) _sprite = GetComponent<engine::UISprite>();
    // Remembered before the object hides, since UpdateInfo later paints the sprite white and would
    // lose its original colour.
    if (_sprite) _offColor = _sprite->GetColor();
    GetGameObject().SetActive(false);
}

void VibrateButtonAsisstant::OnClick() {
    ButtonAssistant::OnClick();
    UserData::SetIsVibrate(!UserData::IsVibrate());
    UpdateInfo();
}

void VibrateButtonAsisstant::UpdateInfo() {
    if (!_sprite) return;
    _sprite->SetColor(UserData::IsVibrate() ? engine::Color::White() : _offColor.WithAlpha(0.5f));
    if (_button) {
        engine::Color look = _sprite->GetColor();
        _button->SetNormalColor(look);
        _button->SetPressedColor(look);
        _button->SetHoverColor(look);
    }
}
