#pragma once
// A self-hiding burst: plays every scale and alpha tween below it, hides itself after a second, and
// puts the tweens back to their start when hidden.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class TweenAlpha;
class TweenScale;
}  // namespace engine

class FxReset : public engine::Component {
public:
    static constexpr float LIFETIME = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::TweenScale*> _scale;
    std::vector<engine::TweenAlpha*> _alpha;
    bool _collected = false;
};
