#pragma once
// Plays the tutorial again: sets the tutorial flag and reloads the main scene.
#include "frame/ButtonAssistant.h"

class HelpButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override;
};
