/*
 * Turns a tap into a scene fade: Mini goes to GAME, ModeSelect to GAME_4 and LevelSelect to
 * GAME_2.
 */
#include "screens/TitleGameStartButtonAssistant.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "frame/ProjectSetting.h"
#include "screens/Navigate.h"

void TitleGameStartButtonAssistant::OnClick() {
    ButtonAssistant::OnClick();
    ProjectSetting* setting = ProjectSetting::Entity();
    // Without a project setting the tap ends here, with no fade.
    if (!setting) return;
    switch (setting->GameType()) {
        case GameType::Mini:
            Navigate::Fade(SceneName::GAME);
            break;
        case GameType::ModeSelect:
            Navigate::Fade(SceneName::GAME_4);
            break;
        case GameType::LevelSelect:
            Navigate::Fade(SceneName::GAME_2);
            break;
    }
}
