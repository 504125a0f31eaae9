#pragma once
// Loads at once the level scene named like the current one (any other scene gives "Game_2").
#include "frame/ButtonAssistant.h"

class NextButton : public ButtonAssistant {
public:
    void OnClick() override;
};
