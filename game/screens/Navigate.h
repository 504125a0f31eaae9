#pragma once
// Scene changes asked for by the screens' buttons, through the SceneNavigator (nothing happens when
// the scene has none, as on a test bench without the permanent root).
#include <string>
#include <string_view>

class Navigate {
public:
    // Loads the scene at once.
    static void Load(std::string_view sceneName);
    // Fades out, loads the scene, fades in.
    static void Fade(std::string_view sceneName);
    // The level scene named like the active one: "Game", "Game_3" and "Game_4" keep their name,
    // any other scene gives "Game_2".
    static std::string LevelSceneLikeCurrent();
};
