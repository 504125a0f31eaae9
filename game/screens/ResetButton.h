#pragma once
// Reloads the level scene named like the current one; nothing while the tutorial runs.
#include "frame/ButtonAssistant.h"

class ResetButton : public ButtonAssistant {
public:
    void OnClick() override;
};
