#pragma once
// Shows a pop-up object (the plain form of the skip offer), unless the level is over or the
// tutorial runs. No button sound.
#include "frame/ButtonAssistant.h"

class ShowPopupButton : public ButtonAssistant {
public:
    engine::GameObject* Popup = nullptr;

    void OnClick() override;
};
