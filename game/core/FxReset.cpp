/*
 * Plays the tweens below it on each enable and hides the object after LIFETIME; rewinding them in
 * OnDisable lets the next showing start from the beginning.
 */
#include "core/FxReset.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"

void FxReset::OnEnable() {
    // The tweens are gathered once, so ones added below later are not played.
    if (!_collected) {
        _collected = true;
        _scale = GetGameObject().GetComponentsInChildren<engine::TweenScale>(true);
        _alpha = GetGameObject().GetComponentsInChildren<engine::TweenAlpha>(true);
    }
    for (auto* tween : _scale) tween->PlayForward();
    for (auto* tween : _alpha) tween->PlayForward();
    Schedule([this] { GetGameObject().SetActive(false); }, LIFETIME);
}

void FxReset::OnDisable() {
    for (auto* tween : _scale) tween->ResetToBeginning();
    for (auto* tween : _alpha) tween->ResetToBeginning();
}
