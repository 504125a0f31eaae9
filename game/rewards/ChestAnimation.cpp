/*
 * Runs the chest's states by switching its object on and off and driving two sets of tweens and
 * sparkles. TriggerShow starts the entry set, after which either Hide reverses it or TriggerOpen
 * plays the end set and schedules the object's switch-off. _hideCall holds that pending call, with
 * 0 meaning none.
 */
#include "rewards/ChestAnimation.h"

#include "engine/core/World.h"
#include "engine/tween/UITweener.h"
#include "rewards/SparkleBurst.h"

void ChestAnimation::Awake() {
    GetGameObject().SetActive(false);
}

void ChestAnimation::TriggerShow() {
    // A hide still pending from an earlier opening must not take the new chest away.
    if (_hideCall) CancelSchedule(_hideCall);
    _hideCall = 0;
    GetGameObject().SetActive(true);
    for (engine::UITweener* tween : endTweeners) {
        if (!tween) continue;
        tween->SetEnabled(false);
        tween->SetTweenFactor(0);
        // Sampling at factor 0 applies the start pose at once, since the disabled tween will not
        // do so by itself.
        tween->Sample(0, false);
    }
    for (SparkleBurst* effect : entryParticles)
        if (effect) effect->Play();
    for (engine::UITweener* tween : entryTweeners) {
        if (!tween) continue;
        tween->SetTweenFactor(0);
        tween->PlayForward();
        tween->ResetToBeginning();
    }
}

void ChestAnimation::Hide() {
    for (SparkleBurst* effect : entryParticles)
        if (effect) effect->Stop(true);
    for (engine::UITweener* tween : entryTweeners)
        if (tween) tween->PlayReverse();
}

void ChestAnimation::TriggerOpen() {
    for (SparkleBurst* effect : entryParticles)
        if (effect) effect->Stop();
    for (SparkleBurst* effect : endParticles)
        if (effect) effect->Play();
    for (engine::UITweener* tween : endTweeners) {
        if (!tween) continue;
        tween->SetTweenFactor(0);
        tween->PlayForward();
        tween->ResetToBeginning();
    }
    // Opening again restarts the wait instead of leaving two calls pending.
    if (_hideCall) CancelSchedule(_hideCall);
    _hideCall = Schedule(
        [this] {
            // Cleared as the call runs, so a later show or open does not cancel an id that is
            // already spent.
            _hideCall = 0;
            GetGameObject().SetActive(false);
        },
        OPEN_TIME);
}

void ChestAnimation::GetTweeners() {
    endTweeners = GetGameObject().GetComponentsInChildren<engine::UITweener>(true);
    for (engine::UITweener* tween : endTweeners) tween->SetEnabled(false);
}
