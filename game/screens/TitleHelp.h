#pragma once
// Closes the title's help overlay (its own object) and tells the adverts the title shows again.
#include "frame/ButtonAssistant.h"

class TitleHelp : public ButtonAssistant {
public:
    void OnClick() override;
};
