#pragma once
// Picks the phone or the tablet variant of a piece of layout when enabled. It only ever turns one
// on: the other keeps whatever state the scene gave it.
#include <array>

#include "engine/core/Component.h"

class IpadLocalize : public engine::Component {
public:
    std::array<engine::GameObject*, 2> UI{};  // phone, tablet

    void OnEnable() override;
};
