#pragma once
// Moves on to the next stage number and fades to the plain level scene.
#include "frame/ButtonAssistant.h"

class NextLevelButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override;
};
