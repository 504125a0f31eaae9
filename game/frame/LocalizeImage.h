#pragma once
// Swaps its sprite for the Chinese artwork on a Chinese-language device: the sprite keeps its name
// but is looked up in cnAtlas (a sprite folder), and a button on the same object shows that sprite
// in all its states. Other languages change nothing.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

class LocalizeImage : public engine::Component {
public:
    std::string cnAtlas;  // the folder of the Chinese sprites, e.g. "Localize/cn"
    bool _pixelPerfect = true;

    static bool IsChinese();
    void Start() override;

private:
    engine::UIButton* _button = nullptr;
    engine::UISprite* sprite = nullptr;
};
