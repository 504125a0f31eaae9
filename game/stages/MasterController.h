#pragma once
// The main scene's level-sequence controller: keeps the player's list of scenes for the current
// group of six, migrates older saved progress once, and adds the next level's scene on top of the
// main scene each time the main scene is entered.
#include <array>

#include "frame/SingletonComponent.h"

namespace engine {
class UILabel;
}

class StringList;

class MasterController : public SingletonComponent<MasterController> {
public:
    static constexpr int STAGE_COUNT = 342;
    static constexpr int GROUP_SIZE = 6;
    static constexpr const char* MERGE_DATA_THS_KEY = "MERGE_DATA_THS";

    // ---- set by the scene ----
    engine::UILabel* CheatLabel = nullptr;
    std::array<engine::GameObject*, 2> Tutorial{};  // entry 1 on tall screens, entry 0 otherwise
    engine::GameObject* FadeOutBg = nullptr;
    engine::GameObject* LblTutorial = nullptr;
    engine::GameObject* LblGem = nullptr;

    bool ShowingSkipPopup = false;

    void CheckGameData();
    void GenerateRandomLevel();

    void OnEnable() override;

private:
    // The scenes of rows first … first + 4 (rows with an empty background skipped), then the bonus.
    static StringList BuildGroup(int first);
};
