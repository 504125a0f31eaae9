#pragma once
// A twinkling star: after a random pause it grows and shrinks with its scale tween, over and over.
#include "engine/core/Component.h"

namespace engine {
class TweenScale;
}

class StarFx : public engine::Component {
public:
    static constexpr float MAX_PAUSE = 2.0f;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Twinkle();
    engine::TweenScale* _scale = nullptr;
};
