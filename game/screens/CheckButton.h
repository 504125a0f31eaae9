#pragma once
// The check button: asks the level controller for the clear judgment at once. On a tall phone
// (height at least twice the width) an alternative button placed for such screens can replace it.
#include "frame/ButtonAssistant.h"

class CheckButton : public ButtonAssistant {
public:
    bool IsIPX = false;                     // this is already the tall-screen button
    engine::GameObject* Replace = nullptr;  // the tall-screen button

    void OnEnable() override;
    // No button sound: the judgment answers with its own.
    void OnClick() override;
};
