#pragma once
// A general fade of a widget group's opacity in or out over a duration, then a callback.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Tintable;
}

class CanvasFader : public engine::Component {
public:
    enum class State { None = 0, FadeIn = 1, FadeOut = 2 };

    // Gets or adds the fader on target and starts it.
    static CanvasFader& Begin(engine::GameObject& target, bool isFadeOut, float duration, bool ignoreTimeScale = true,
                              std::function<void()> onFinished = nullptr);
    void Play(bool isFadeOut, float duration, bool ignoreTimeScale, std::function<void()> onFinished);
    State GetState() const { return _state; }

    void Update() override;

private:
    engine::Tintable* Group();
    State _state = State::None;
    float _duration = 1;
    bool _ignoreTimeScale = true;
    std::function<void()> _onFinished;
};
