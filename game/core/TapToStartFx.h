#pragma once
// A blinking hint: every half second its sprite (or label) turns invisible, then visible again.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Tintable;
}

class TapToStartFx : public engine::Component {
public:
    static constexpr float BLINK_SECONDS = 0.5f;

    void Start() override;

private:
    void Blink();

    engine::Tintable* _widget = nullptr;
    int _idx = 1;
    engine::Color _color;
};
