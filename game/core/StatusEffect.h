#pragma once
// The miss and overflow pop-ups: pop in, stay a moment, fade out. Showing one again restarts it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Tintable;
class TweenAlpha;
class TweenScale;
}  // namespace engine

class StatusEffect : public engine::Component {
public:
    static constexpr float STAY_SECONDS = 1.5f;
    static constexpr float TUTORIAL_MISS_STAY_SECONDS = 3.0f;
    static constexpr float REST_SCALE = 1.5f;

    void Show();
    // Paints the pop-up's sprite and renders its caption now, at every size its pop-in shows them,
    // so that its first show makes nothing: for a pop-up that comes at a moment that must not stall.
    void PrepareFirstShow();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tintable* _sprite = nullptr;
    engine::Color _color;  // the resting colour: the sprite's colour with alpha 0
    engine::TweenAlpha* _alpha = nullptr;
    engine::TweenScale* _scale = nullptr;
    engine::ScheduleId _seq = 0;
    bool _cached = false;
};
