#pragma once
// The screens of the main scene, one value per registered screen.
#include <cstdint>

enum class UIState : std::int32_t {
    Loading = 0,
    Ready = 1,
    InGame = 2,
    GameClear = 3,
    GameOver = 4,
    SkinSelect = 5,
    GemBox = 6,
    Roulette = 7,
    OfflineReward = 8,
    PopUp = 9,
};
