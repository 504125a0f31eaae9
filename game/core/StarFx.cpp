#include "core/StarFx.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenSystem.h"

void StarFx::Start() {
    _scale = GetComponent<engine::TweenScale>();
    StartRoutine(Twinkle());
}

engine::Routine StarFx::Twinkle() {
    while (_scale) {
        co_await engine::WaitForSeconds{engine::Random::Range(0.0f, MAX_PAUSE)};
        _scale->PlayForward();
        co_await engine::WaitForSeconds{_scale->duration};
        _scale->PlayReverse();
        co_await engine::WaitForSeconds{_scale->duration};
    }
}

// A star going away stops every running tween, as the effects it belongs to end with it.
void StarFx::OnDestroy() {
    if (engine::World::Current()) engine::Tweens(GetWorld()).KillAll();
}
