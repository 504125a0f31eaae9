#pragma once
// Back to the stage choice of the project's game type, with time running again.
#include "frame/ButtonAssistant.h"

class ToStageSelectButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override;
};
