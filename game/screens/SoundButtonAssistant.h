#pragma once
// One half of the sound toggle: a pair of buttons, the one shown while the sound is on and the one
// shown while it is off (_isMute). A tap flips the mute setting and swaps the pair.
#include "frame/ButtonAssistant.h"

namespace engine {
class UISprite;
}

class SoundButtonAssistant : public ButtonAssistant {
public:
    bool _isMute = false;                        // this is the button shown while muted
    engine::GameObject* _otherButton = nullptr;  // the partner

    // The muted-state button arranges the pair from the stored setting.
    void Start() override;
    void OnClick() override;

private:
    engine::UISprite* _sprite = nullptr;
};
