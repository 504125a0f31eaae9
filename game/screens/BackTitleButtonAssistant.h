#pragma once
// Back to the title scene with a fade; from a game it first lets the adverts leave the pause.
#include "frame/ButtonAssistant.h"

class BackTitleButtonAssistant : public ButtonAssistant {
public:
    enum class Location { Game = 0, Result = 1, StageSelect = 2 };
    Location _location = Location::Game;

    void OnClick() override;
};
