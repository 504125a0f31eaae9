#pragma once
// Loads the plain level scene at once.
#include "frame/ButtonAssistant.h"

class RetryButton : public ButtonAssistant {
public:
    void OnClick() override;
};
