#pragma once
// A delayed badge: shows its first child half a second after it starts.
#include "engine/core/Component.h"

class SpecialMark : public engine::Component {
public:
    static constexpr float DELAY = 0.5f;
    void Start() override;
};
