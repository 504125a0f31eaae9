#pragma once
// A sparkle that hides itself when the level ends.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ShiningFx : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token _endToken = 0;
};
