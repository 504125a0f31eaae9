/*
 * Passes scene requests to the navigator and does nothing when there is none. Names are copied
 * into strings, so a caller's view need only last for the call.
 */
#include "screens/Navigate.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "frame/SceneNavigator.h"

void Navigate::Load(std::string_view sceneName) {
    if (SceneNavigator::Exists()) SceneNavigator::Instance()->LoadScene(std::string(sceneName));
}

void Navigate::Fade(std::string_view sceneName) {
    if (SceneNavigator::Exists()) SceneNavigator::Instance()->MoveSceneFade(std::string(sceneName));
}

std::string Navigate::LevelSceneLikeCurrent() {
    std::string current =
        SceneNavigator::Exists() ? SceneNavigator::Instance()->CurrentSceneName() : std::string();
    if (current == SceneName::GAME || current == SceneName::GAME_3 || current == SceneName::GAME_4)
        return current;
    // Also the answer without a navigator, since the name is then empty.
    return std::string(SceneName::GAME_2);
}
