/*
 * Start colours the icons from the level's target, or white when there is none. OnEnable rewinds
 * and replays the two tweens, and TriggerExit reverses them in the same order, STEP apart.
 */
#include "core/StageClearController.h"

#include "core/GameController.h"
#include "engine/core/Tintable.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"

void StageClearController::Start() {
    GameController* level = GameController::Exists() ? GameController::Instance() : nullptr;
    engine::Color target =
        level && level->TextureTarget ? level->TextureTarget->GetTint() : engine::Color::White();
    for (engine::UISprite* icon : Icon)
        if (icon) icon->SetTint(target.WithAlpha(0));
    if (StarFx) StarFx->SetActive(true);
}

void StageClearController::OnEnable() {
    for (engine::TweenScale* tween : {nextButtonScale, rewardInfoScale}) {
        if (!tween) continue;
        tween->SetEnabled(false);
        tween->SetTweenFactor(0);
        // Applies the rewound factor at once, so the second tween's target waits at its starting
        // scale during STEP.
        tween->Sample(0, false);
    }
    if (nextButtonScale) nextButtonScale->PlayForward();
    // A weak handle, because the tween may be destroyed before the delayed call runs.
    engine::Weak<engine::TweenScale> second(rewardInfoScale);
    Schedule(
        [second] {
            if (second) second->PlayForward();
        },
        STEP);
}

void StageClearController::TriggerExit(std::function<void()> callback) {
    if (nextButtonScale) nextButtonScale->PlayReverse();
    engine::Weak<engine::TweenScale> second(rewardInfoScale);
    Schedule(
        [this, second, callback] {
            if (second) second->PlayReverse();
            // The callback runs before the listeners of OnClickReward.
            if (callback) callback();
            OnClickReward.Raise();
        },
        STEP);
}
