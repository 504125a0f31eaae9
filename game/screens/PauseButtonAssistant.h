#pragma once
// Pauses the game: time stands still, the pause overlay shows, the adverts and the music pause.
// Sending the app to the background pauses the same way while the overlay is hidden.
#include "frame/ButtonAssistant.h"

class PauseButtonAssistant : public ButtonAssistant {
public:
    engine::GameObject* _canvas = nullptr;  // the pause overlay

    void Pause();
    void Start() override;
    void OnDestroy() override;
    void OnClick() override;
    void OnApplicationPause(bool paused) override;

private:
    int _gameEndToken = 0;
    bool _subscribed = false;
};
