#pragma once
// Fades to the plain level scene.
#include "frame/ButtonAssistant.h"

class RetryButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override;
};
