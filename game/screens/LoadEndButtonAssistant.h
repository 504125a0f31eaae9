#pragma once
// The loading scene's continue button: fades to the plain level scene; the loading bar enables it.
#include "frame/ButtonAssistant.h"

class LoadEndButtonAssistant : public ButtonAssistant {
public:
    bool _isInteractable = true;

    // Stores the value and enables or disables the button.
    void ChangeInteractable(bool isInteractable);
    void OnClick() override;
};
