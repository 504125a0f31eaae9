#pragma once
// The help overlay that starts a game: shown when it starts, and its button starts the game. Coming
// from no scene, a level or the skin scene, the game starts at once.
#include "engine/core/Component.h"

class ButtonAssistant;

class GameHelp : public engine::Component {
public:
    ButtonAssistant* _help = nullptr;
    engine::GameObject* _canvas = nullptr;  // the overlay

    void OnClick() override;
    // The game manager's game is running and the overlay hides.
    void GameStart();
    void Start() override;
};
