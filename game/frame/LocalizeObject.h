#pragma once
// Three variants of a piece of layout; when it starts it hides the first two and shows the third,
// whatever the system language.
#include <array>

#include "engine/core/Component.h"

class LocalizeObject : public engine::Component {
public:
    std::array<engine::GameObject*, 3> Popup{};

    void Start() override;
};
