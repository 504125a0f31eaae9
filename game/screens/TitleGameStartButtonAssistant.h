#pragma once
// The title's start button: fades to the first scene of the project's game type.
#include "frame/ButtonAssistant.h"

class TitleGameStartButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override;
};
