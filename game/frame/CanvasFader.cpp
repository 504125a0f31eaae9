/*
 * Moves the alpha of an object's first tintable component between 0 and 1 over a duration, then
 * disables itself and runs the callback once. Begin reuses a fader already on the target, so a new
 * fade replaces the running one, and the replaced callback is not called.
 */
#include "frame/CanvasFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/core/World.h"
#include "engine/time/TimeState.h"

CanvasFader& CanvasFader::Begin(engine::GameObject& target, bool isFadeOut, float duration, bool ignoreTimeScale,
                                std::function<void()> onFinished) {
    CanvasFader* fader = target.GetComponent<CanvasFader>();
    if (!fader) fader = &target.AddComponent<CanvasFader>();
    fader->Play(isFadeOut, duration, ignoreTimeScale, std::move(onFinished));
    return *fader;
}

engine::Tintable* CanvasFader::Group() {
    for (const auto& c : GetGameObject().Components())
        if (auto* tint = dynamic_cast<engine::Tintable*>(c.get())) return tint;
    return nullptr;
}

void CanvasFader::Play(bool isFadeOut, float duration, bool ignoreTimeScale, std::function<void()> onFinished) {
    // Update disables the component at the end of a fade, so a reused fader has to be switched on
    // again.
    SetEnabled(true);
    if (engine::Tintable* group = Group()) group->SetTint(group->GetTint().WithAlpha(isFadeOut ? 1.0f : 0.0f));
    _state = isFadeOut ? State::FadeOut : State::FadeIn;
    _duration = duration;
    _ignoreTimeScale = ignoreTimeScale;
    _onFinished = std::move(onFinished);
}

void CanvasFader::Update() {
    engine::Tintable* group = Group();
    if (_state == State::None || !group) return;
    float dt = _ignoreTimeScale ? Time().unscaledDeltaTime : Time().deltaTime;
    // The step is the share of the fade covered by this frame: 0.1 s of a 0.5 s fade is 0.2. A
    // duration of zero or less gives a full step and ends at once.
    float step = _duration > 0 ? dt / _duration : 1;
    engine::Color tint = group->GetTint();
    tint.a += _state == State::FadeIn ? step : -step;
    group->SetTint(tint);
    if (tint.a > 0 && tint.a < 1) return;
    // The callback is moved out and the state reset before the call, so the callback can begin
    // another fade on this fader without having it wiped afterwards.
    auto finished = std::move(_onFinished);
    _onFinished = nullptr;
    _state = State::None;
    SetEnabled(false);
    if (finished) finished();
}
