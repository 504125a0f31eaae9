/*
 * Keeps the fold's target state and a lock against further taps. A tap flips the state and starts
 * the icon and the option buttons in the same direction.
 */
#include "screens/SettingButton.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"

void SettingButton::OnEnable() {
    _rot = GetComponent<engine::TweenRotation>();
    if (engine::Prefs().GetInt(HAVE_GDPR_KEY, 0) == 1 && Animations.size() > 2 && Animations[2])
        Animations[2]->GetGameObject().SetActive(true);
}

void SettingButton::OnClick() {
    if (_moving) return;
    _moving = true;
    bool wasOut = _enable;
    _enable = !_enable;
    if (!_rot) {
        _moving = false;
    } else {
        // Without an icon turn nothing would call back, so the branch above releases the lock at
        // once.
        _rot->SetOnFinished([this] { _moving = false; });
        _rot->Play(!wasOut);
    }
    for (engine::TweenPosition* tween : Animations)
        if (tween) tween->Play(!wasOut);
}
