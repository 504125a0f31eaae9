/*
 * Queues the scenes of one level group and opens the front one when enabled. OnEnable lets
 * CheckGameData convert older progress first, since that may already fill the list;
 * GenerateRandomLevel runs only if it is still empty. Both get their scenes from BuildGroup and
 * store them twice, as the working list and as the BK list.
 */
#include "stages/MasterController.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "frame/SceneNavigator.h"
#include "stages/Color_Data_New.h"
#include "stages/StageSceneRule.h"

void MasterController::OnEnable() {
    CheckGameData();
    int w = engine::Device::ScreenWidth(), h = engine::Device::ScreenHeight();
    // 1080x2340 gives 2.17 and picks entry 1; 1080x1920 gives 1.78 and picks entry 0.
    bool tall = w > 0 && static_cast<float>(h) / static_cast<float>(w) >= 2.0f;
    if (Tutorial[tall ? 1 : 0]) Tutorial[tall ? 1 : 0]->SetActive(true);
    if (UserData::IsFadeIn()) {
        UserData::SetIsFadeIn(false);
        if (FadeOutBg) FadeOutBg->SetActive(true);
    }
    if (UserData::RandomLevel().Empty()) GenerateRandomLevel();
    SceneNavigator* navigator = SceneNavigator::Instance();
    if (UserData::IsTutorial()) {
        if (LblTutorial) LblTutorial->SetActive(true);
        if (LblGem) LblGem->SetActive(false);
        if (navigator) navigator->AddScene(std::string(SceneName::GAME));
    } else {
        StringList levels = UserData::RandomLevel();
        if (navigator && !levels.Empty()) navigator->AddScene(levels[0]);
    }
}

// BuildGroup(12) looks at rows 12 to 16; skipped rows shorten the list, but the bonus scene still
// comes last.
StringList MasterController::BuildGroup(int first) {
    const auto& rows = Color_Data_New::Instance().dataArray;
    StringList list;
    for (int row = first; row < first + GROUP_SIZE - 1; ++row) {
        if (row < 0 || row >= static_cast<int>(rows.size())) continue;
        if (rows[row].Backgroundcolor().empty()) continue;
        list.Add(StageSceneRule::SceneOfRow(rows[row]));
    }
    list.Add(std::string(SceneName::GAME_3));
    return list;
}

void MasterController::CheckGameData() {
    engine::PreferenceStore& prefs = engine::Prefs();
    if (prefs.GetInt(MERGE_DATA_THS_KEY, 0) != 0) return;
    // Marked before the level count is looked at, so a new player is not migrated later either.
    prefs.SetInt(MERGE_DATA_THS_KEY, 1);
    prefs.Save();
    int levelCount = UserData::LevelCount();
    if (levelCount == 0) return;
    // A count of 10 gives level 9; a count of 343 wraps to 343 % 342 + 5 = 6.
    UserData::SetCurrentLevel(levelCount < STAGE_COUNT + 1 ? levelCount - 1 : levelCount % STAGE_COUNT + 5);
    int current = UserData::CurrentLevel();
    int first = current / GROUP_SIZE * GROUP_SIZE;
    StringList list = BuildGroup(first);
    UserData::SetRandomLevel(list);
    // Stored before the steps below, so for level 9 the BK list gets the whole group from row 6.
    UserData::SetRandomLevelBK(list);
    // The list starts at the current level.
    for (int row = first; row < current; ++row) UserData::UpdateRandomLevel();
}

void MasterController::GenerateRandomLevel() {
    if (UserData::CurrentLevel() >= STAGE_COUNT) UserData::SetCurrentLevel(GROUP_SIZE);
    StringList list = BuildGroup(UserData::CurrentLevel());
    UserData::SetRandomLevel(list);
    UserData::SetRandomLevelBK(list);
}
