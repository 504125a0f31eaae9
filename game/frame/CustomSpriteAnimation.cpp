/*
 * Animates UI and world sprites with the same frame counter logic. Start sets the counter to Min
 * without touching the picture, so the sprite keeps what it shows until the first step. Each step
 * then books the next one, and the chain ends when a non-looping animation reaches Max.
 */
#include "frame/CustomSpriteAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "frame/Invoker.h"

namespace {

// Replaces the first {0} only; a format without it comes back unchanged.
std::string FormatFrame(std::string format, int frame) {
    auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(frame));
    return format;
}

// A non-looping animation takes its first step in real time, so it plays while the game is paused.
template <typename Animator>
void FirstRealTimeStep(Animator& animator, float rate, void (Animator::*step)()) {
    // The delayed call may come after the animator is destroyed or disabled. It then does nothing,
    // and since each step books the next, the animation does not go on.
    engine::Weak<Animator> self(&animator);
    Invoker::InvokeDelayed([self, step] {
        if (Animator* a = self.Get(); a && a->IsActiveAndEnabled()) (a->*step)();
    }, rate);
}

}  // namespace

// With min 0 and max 2, frame 2 is followed by 0 when looping and by 2 otherwise.
int SpriteFrameStepper::Next(int current, int min, int max, bool loop) {
    int next = current + 1;
    if (next > max) next = loop ? min : max;
    return next;
}

void CustomSpriteAnimation::Start() {
    _sprite = GetComponent<engine::UISprite>();
    _idx = Min;
    if (Loop) Schedule([this] { Step(); }, Rate);
    else FirstRealTimeStep(*this, Rate, &CustomSpriteAnimation::Step);
}

void CustomSpriteAnimation::Step() {
    _idx = SpriteFrameStepper::Next(_idx, Min, Max, Loop);
    if (_sprite) _sprite->SetSpriteName(FormatFrame(NameFormat, _idx));
    if (Loop || _idx < Max) Schedule([this] { Step(); }, Rate);
}

void CustomWorldSpriteAnimation::Start() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    _idx = Min;
    // The random extra wait, up to 0.5 s, puts looping sprites that start together out of step.
    if (Loop) Schedule([this] { Step(); }, engine::Random::Range(0.0f, MAX_START_OFFSET) + Rate);
    else FirstRealTimeStep(*this, Rate, &CustomWorldSpriteAnimation::Step);
}

void CustomWorldSpriteAnimation::Step() {
    _idx = SpriteFrameStepper::Next(_idx, Min, Max, Loop);
    // A frame without an image keeps the previous picture while the counter goes on.
    if (_sprite && _idx >= 0 && _idx < static_cast<int>(Images.size())) _sprite->SetSprite(Images[_idx]);
    if (Loop || _idx < Max) Schedule([this] { Step(); }, Rate);
}
