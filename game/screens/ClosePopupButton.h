#pragma once
// Hides a pop-up object. No button sound.
#include "frame/ButtonAssistant.h"

class ClosePopupButton : public ButtonAssistant {
public:
    engine::GameObject* Popup = nullptr;

    void OnClick() override;
};
