#pragma once
// Turns a piece of the result layout on or off for the kind of result and the project's game type:
// every other behaviour on its object and below is enabled exactly when both flag sets match.
#include "engine/core/Component.h"

class ResultUISwitcher : public engine::Component {
public:
    enum ResultType { GameOver = 1, AllClear = 2, Clear = 4 };
    // Flags of GameType values (Mini 1, ModeSelect 2, LevelSelect 4).
    int _targetResultType = GameOver | AllClear | Clear;
    int _targetGameType = 1 | 2 | 4;

    // The result of the last game: GameOver unless cleared; cleared, AllClear past the last stage
    // (or in the Mini game type), Clear otherwise.
    static ResultType CurrentResultType();
    void Start() override;
};
