#include "frame/FadeTransition.h"

#include "frame/SceneNavigator.h"

void FadeTransition::FadeOut() {
    _fadeAlpha = 0;
    _isFading = true;
    _status = Status::FadeOut;
}

void FadeTransition::FadeInEnd() {
    _status = Status::WaitFadeOut;
    _isFading = false;
}

void FadeTransition::Update() {
    float step = Time().unscaledDeltaTime / FADE_TIME;
    if (_status == Status::FadeOut) {
        _fadeAlpha += step;
        if (_fadeAlpha >= 1) {
            _status = Status::WaitFadeIn;
            if (SceneNavigator* navigator = GetComponent<SceneNavigator>()) navigator->FadeOutEnd();
        }
    } else if (_status == Status::FadeIn) {
        _fadeAlpha -= step;
        if (_fadeAlpha <= 0) FadeInEnd();
    }
}
