/*
 * Resets the time scale, then fades to GAME_4 for ModeSelect or GAME_2 for LevelSelect.
 */
#include "screens/ToStageSelectButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "engine/core/World.h"
#include "frame/ProjectSetting.h"
#include "screens/Navigate.h"

void ToStageSelectButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    // Done before the setting is checked, so time runs again even when no fade follows.
    GetWorld().SetTimeScale(1);
    ProjectSetting* setting = ProjectSetting::Entity();
    if (!setting) return;
    if (setting->GameType() == GameType::ModeSelect)
        Navigate::Fade(SceneName::GAME_4);
    else if (setting->GameType() == GameType::LevelSelect)
        Navigate::Fade(SceneName::GAME_2);
}
