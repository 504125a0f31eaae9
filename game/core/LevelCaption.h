#pragma once
// The level scene's own caption and target card. When the level is played under the main scene,
// the main scene's top bar shows the same level and target, so the level's copy steps aside;
// played on its own (development, autoplay) it stays.
#include "engine/core/Component.h"

class LevelCaption : public engine::Component {
public:
    void Start() override;
};
