#include "screens/Tweeners.h"

#include <algorithm>

#include "engine/tween/TweenScale.h"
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

std::vector<float> Tweeners::ScalesShown(const engine::TweenScale* tween) {
    if (!tween) return {1};
    // Every 1/64 of the way finds an overshoot's peak well within the slack a texture has before
    // it is painted again, and is far finer than the quarter steps of scale text is rendered at.
    constexpr int STEPS = 64;
    std::vector<float> scales;
    for (int i = 0; i <= STEPS; ++i) {
        float eased = tween->EasedFactor(static_cast<float>(i) / STEPS);
        engine::Vec3 s = tween->from + (tween->to - tween->from) * eased;
        scales.push_back(std::max(s.x, s.y));
    }
    return scales;
}

float Tweeners::LargestScale(const engine::TweenScale* tween) {
    std::vector<float> scales = ScalesShown(tween);
    return *std::max_element(scales.begin(), scales.end());
}
