#pragma once
// A gem in the play area: falls from a container and turns into three drops when it touches water
// or the glass. Gems made at a bonus clear take the target colour and shoot upwards.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class SpriteRenderer;
}

class Gem : public engine::Component {
public:
    static constexpr float LAUNCH_FORCE = 250;
    static constexpr float TINT_DELAY = 0.1f;
    static constexpr float RESET_DEPTH = -10;

    int Type = 1;  // 1 first-colour gem, 2 second-colour gem

    void Disable();
    bool Switched() const { return _switched; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override { OnCollisionStay2D(collision); }

private:
    engine::SpriteRenderer* _sprite = nullptr;
    bool _switched = false;
    engine::Event<>::Token _resetToken = 0;
};
