#pragma once
// The ready screen shown before play: the level strip of the group and the target colour.
#include "screens/UIScreen.h"

class UIReady : public UIScreen {
public:
    UIState State() const override { return UIState::Ready; }
    // Sets up the level strip, the special and bonus badges and the clear screen's stage type.
    void SetLevels();
};
