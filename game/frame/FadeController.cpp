/*
 * Runs the overlay that ends a level: Show starts the alpha tween and books Hide for the moment it
 * finishes. Hide either fades back and resets the tutorial or loads the main scene. Stop only
 * cancels the booked Hide and leaves the overlay as it stands.
 */
#include "frame/FadeController.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "core/GameController.h"
#include "data/UserData.h"
#include "engine/tween/TweenAlpha.h"
#include "frame/SceneNavigator.h"

void FadeController::Start() {
    if (_collider) _collider->SetActive(false);
    if (_alpha) _alpha->SetEnabled(false);
}

void FadeController::Show() {
    if (_collider) _collider->SetActive(true);
    float duration = 0;
    if (_alpha) {
        // A tutorial Hide leaves its 0.25 s delay on the tween; it is cleared so the fade ends
        // when the booked Hide runs.
        _alpha->delay = 0;
        _alpha->from = 0;
        _alpha->to = 1;
        _alpha->ResetToBeginning();
        _alpha->PlayForward();
        duration = _alpha->duration;
    }
    // A repeated Show replaces the earlier booking, so Hide runs once, timed from the latest call.
    CancelSchedule(_hideCall);
    _hideCall = Schedule([this] { Hide(); }, duration);
}

void FadeController::Hide() {
    if (UserData::IsTutorial()) {
        if (_alpha) {
            _alpha->delay = TUTORIAL_HIDE_DELAY;
            _alpha->PlayReverse();
        }
        if (_collider) _collider->SetActive(false);
        Reset();
        return;
    }
    UserData::SetIsFadeIn(true);
    if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->LoadScene(std::string(SceneName::UIMAIN));
}

// Restarts the tutorial level after its failure fade.
void FadeController::Reset() {
    if (GameController::Exists()) GameController::Instance()->ResetTutorial();
}

void FadeController::Stop() {
    CancelSchedule(_hideCall);
}
