#pragma once
// "LEVEL.<n>" with the number of the level just cleared (the count has already moved on by one),
// set when it starts.
#include "engine/core/Component.h"

class LevelLabel : public engine::Component {
public:
    void Start() override;
};
