#pragma once
// The few ways the screens drive a widget tween, each safe on a missing tween (scenes may leave a
// tween unset): show its start pose, play it forward or back from where it is, or stop it.
#include <vector>

namespace engine {
class TweenScale;
class UITweener;
}  // namespace engine

class Tweeners {
public:
    // Stopped, factor 0, the start pose shown (the element out of view or hidden).
    static void Rewind(engine::UITweener* tween);
    // From the start pose, forward (for tweens that must replay from the beginning each time).
    static void Restart(engine::UITweener* tween);
    static void Forward(engine::UITweener* tween);
    static void Reverse(engine::UITweener* tween);
    static void Play(engine::UITweener* tween, bool forward);
    // Stops it where it is.
    static void Stop(engine::UITweener* tween);
    // The scales a scale tween shows on its way (the larger of x and y), overshoot included,
    // sampled finely enough for what the widgets it scales are prepared for: the largest for
    // sprites, every one for text (rendered per density it is drawn at). {1} with no tween.
    static std::vector<float> ScalesShown(const engine::TweenScale* tween);
    static float LargestScale(const engine::TweenScale* tween);
};
