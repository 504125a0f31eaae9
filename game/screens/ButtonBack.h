#pragma once
// The skin scene's back button: an interstitial, then back to the scene shown before. No button sound.
#include "frame/ButtonAssistant.h"

class ButtonBack : public ButtonAssistant {
public:
    void OnClick() override;
};
