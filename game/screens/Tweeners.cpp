#include "screens/Tweeners.h"

#include "engine/tween/UITweener.h"

void Tweeners::Rewind(engine::UITweener* tween) {
    if (!tween) return;
    tween->SetEnabled(false);
    tween->SetTweenFactor(0);
    tween->Sample(0, false);
}

void Tweeners::Restart(engine::UITweener* tween) {
    if (!tween) return;
    Rewind(tween);
    tween->PlayForward();
}

void Tweeners::Forward(engine::UITweener* tween) {
    if (tween) tween->PlayForward();
}

void Tweeners::Reverse(engine::UITweener* tween) {
    if (tween) tween->PlayReverse();
}

void Tweeners::Stop(engine::UITweener* tween) {
    if (tween) tween->SetEnabled(false);
}

void Tweeners::Play(engine::UITweener* tween, bool forward) {
    if (tween) tween->Play(forward);
}
