#pragma once
// Ends a pause: time runs again, the overlay hides, the adverts and the music resume.
#include "frame/ButtonAssistant.h"

class ResumeButtonAssistant : public ButtonAssistant {
public:
    engine::GameObject* _canvas = nullptr;  // the pause overlay

    void OnClick() override;
};
