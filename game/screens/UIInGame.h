#pragma once
// The in-game controls: check, retry and skip.
#include "screens/UIScreen.h"

class UIInGame : public UIScreen {
public:
    UIState State() const override { return UIState::InGame; }
    void OnGameClear();
    void OnCollectionStageClear();
};
