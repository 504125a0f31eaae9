#pragma once
// Inside a pop-up object: a rewarded video that, once completed, skips the level. The pop-up hides
// when the video reports back. No button sound.
#include "frame/ButtonAssistant.h"

class SkipLevelButton : public ButtonAssistant {
public:
    engine::GameObject* Popup = nullptr;

    void OnClick() override;
    void finishedVideo(bool isComplete);
};
