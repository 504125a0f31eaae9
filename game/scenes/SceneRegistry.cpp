/*
 * Pairs scene names with build functions and registers each entry of SCENE_TABLE with the world. A
 * name that BUILDERS lacks yields null, which is tested when the scene is built, not when it is
 * registered.
 */
#include "scenes/SceneRegistry.h"

#include <string>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "engine/core/World.h"
#include "scenes/GameScenes.h"

namespace {

struct BuilderEntry {
    std::string_view name;
    SceneBuildFn build;
};

// Scenes without an entry are registered empty until their contents exist.
constexpr BuilderEntry BUILDERS[] = {
    {SceneName::SPLASH, BuildSplashScene},
    {SceneName::GAME, BuildGameScene},
    {SceneName::GAME_2, BuildGame2Scene},
    {SceneName::GAME_3, BuildGame3Scene},
    {SceneName::GAME_4, BuildGame4Scene},
    {SceneName::LOAD, BuildLoadScene},
    {SceneName::UIMAIN, BuildMainScene},
};

}  // namespace

SceneBuildFn SceneBuilderFor(std::string_view name) {
    for (const auto& entry : BUILDERS)
        if (entry.name == name) return entry.build;
    return nullptr;
}

void RegisterAllScenes(engine::World& world) {
    for (const SceneEntry& scene : SCENE_TABLE) {
        SceneBuildFn build = SceneBuilderFor(scene.name);
        // The pointer is captured by value because the local ends with each pass; a null one
        // leaves the scene empty.
        world.RegisterScene(std::string(scene.name), scene.buildNo, [build](engine::Scene& s) {
            if (build) build(s);
        });
    }
}
