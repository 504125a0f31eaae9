#pragma once
// One skin icon on a roulette slot.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class UISprite;
}

class SkinWidget : public engine::Component {
public:
    engine::UISprite* skinSprite = nullptr;  // set by the scene

    // Shows the sprite of that name ("glass_12_1").
    void SetSprite(const std::string& spriteName);
};
