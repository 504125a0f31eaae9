#include "autoplay/SoloLevel.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "screens/UIController.h"
#include "stages/Color_Data_New.h"
#include "stages/MasterController.h"
#include "stages/StageSceneRule.h"

bool SoloLevel::IsGameScene(std::string_view name) {
    return name == SceneName::GAME || name == SceneName::GAME_2 || name == SceneName::GAME_3 ||
           name == SceneName::GAME_4 || name == SceneName::LOAD;
}

std::string SoloLevel::SceneOfLevel(int level) {
    constexpr int group = MasterController::GROUP_SIZE;
    if (level % group == group - 1) return std::string(SceneName::GAME_3);
    const auto& rows = Color_Data_New::Instance().dataArray;
    if (level < 0 || level >= static_cast<int>(rows.size())) return std::string(SceneName::GAME);
    return StageSceneRule::SceneOfRow(rows[static_cast<std::size_t>(level)]);
}

void SoloLevel::PrepareFreshAttempt(int level, const std::string& scene, long long seed) {
    UserData::SetIsTutorial(false);
    UserData::SetCurrentLevel(level);
    UserData::SetLevelCount(level + 1);
    StringList list{scene};
    UserData::SetRandomLevel(list);
    UserData::SetRandomLevelBK(list);
    UserData::SetNewStage(true);
    // An ordinary level takes the other glass than the stored one. The stored glass is cached: read
    // it first, or the first read would put the stored value back over this one.
    UserData::Glass();
    UserData::SetGlass((level + seed) % 2 == 0 ? 1 : 0);
    UIController::SetIsRetry(false);
}
