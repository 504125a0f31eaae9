#pragma once
// The first scene's component: moves on to the main scene one second after it starts.
#include "engine/core/Component.h"

class Splash : public engine::Component {
public:
    static constexpr float WAIT_SECONDS = 1.0f;
    void Start() override;
};
