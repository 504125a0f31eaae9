/*
 * Tests for a third colour before the mode, so mode "x" without a Color_3 still gives the plain
 * game scene.
 */
#include "stages/StageSceneRule.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"

std::string StageSceneRule::SceneOfRow(const Color_Data_NewData& row) {
    bool third = !row.Color_3().empty();
    if (!third) return std::string(row.Mode() == "ob" ? SceneName::LOAD : SceneName::GAME);
    return std::string(row.Mode() == "x" ? SceneName::GAME_4 : SceneName::GAME_2);
}
