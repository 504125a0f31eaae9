#pragma once
// The chest picture of the gem box. On tall screens (height at least twice the width) the card
// leaves less room, so the chest's scale tweens end at TALL_SCREEN_SCALE instead.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class TweenScale;
}

class Chest : public engine::Component {
public:
    static constexpr float TALL_SCREEN_RATIO = 2.0f;
    static constexpr float TALL_SCREEN_SCALE = 0.85f;

    // The scale tweens on the chest's object; every one on it when the scene leaves this empty.
    std::vector<engine::TweenScale*> scale;

    void Awake() override;
    void OnEnable() override;
};
