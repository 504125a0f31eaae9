#pragma once
// The skip button's small animation set: it slides in, then keeps shaking, flashing and sweeping a
// light over itself to draw the eye, and slides out when the level is cleared. Once it has slid out
// it never draws attention again in this scene.
#include "engine/core/Component.h"

namespace engine {
class TweenAlpha;
class TweenPosition;
}  // namespace engine

class ButtonSkipWiddget : public engine::Component {
public:
    engine::TweenPosition* tweenerEnter = nullptr;  // forward slides in; its duration is EnterDuration
    engine::TweenPosition* tweenerShake = nullptr;
    engine::TweenAlpha* tweenerFlash = nullptr;
    engine::TweenPosition* tweenerLight = nullptr;

    // Out of view, without playing.
    void Hide();
    void Enter();
    // The attention tweens, unless the widget has exited.
    void Stay();
    void Exit();
    float EnterDuration() const;
    bool IsDisabled() const { return _disable; }

private:
    bool _disable = false;
};
