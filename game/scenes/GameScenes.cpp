/*
 * Builds the level scenes from one shared sequence and registers them with the world. Each scene
 * function only chooses a mode, a container gap and options, and BuildLevel runs the LevelBuilder
 * steps with them. RegisterGameScenes passes the functions on by name without calling them.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "engine/core/World.h"
#include "scenes/LevelBuilder.h"
#include "scenes/LevelLayout.h"

namespace {

using Mode = GameController::GameMode;

// The parts every level has, in the order they read: how it is seen, what holds the water, what
// pours it, what draws it, what catches what is spilled, what the player reads, and the controller.
void BuildLevel(engine::Scene& scene, LevelBuilder::Options options, bool pipe) {
    LevelBuilder level(scene, options);
    level.Physics();
    level.Camera();
    level.Background();
    level.Glasses();
    if (options.pictureGlasses) level.PictureGlasses();
    level.Containers();
    level.RefillCounter();
    level.ReleaseButtons();
    level.PressBar();
    if (pipe) level.Pipe();
    level.LiquidLayers();
    level.OverflowTrap();
    level.Floor();
    level.LevelUi();
    level.Confetti();
    level.Controller();
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    BuildLevel(scene, {Mode::Normal, LevelLayout::CONTAINER_GAP, false, false}, false);
}

void BuildGame2Scene(engine::Scene& scene) {
    BuildLevel(scene, {Mode::ExtraWater, LevelLayout::CONTAINER_GAP, false, false}, false);
}

void BuildGame3Scene(engine::Scene& scene) {
    BuildLevel(scene, {Mode::ExtraGem, LevelLayout::CONTAINER_GAP, false, false}, false);
}

void BuildGame4Scene(engine::Scene& scene) {
    // The one scene built with a pipe: the last argument adds that step between the press bar and
    // the liquid layers.
    BuildLevel(scene, {Mode::ExtraWaterPipe, LevelLayout::CONTAINER_GAP, false, false}, true);
}

void BuildLoadScene(engine::Scene& scene) {
    // Plays in the same mode as the GAME scene, but with the narrow container gap and picture
    // glasses.
    BuildLevel(scene, {Mode::Normal, LevelLayout::CONTAINER_GAP_NARROW, true, true}, false);
}

void RegisterGameScenes(engine::World& world) {
    struct Entry {
        std::string_view name;
        void (*build)(engine::Scene&);
    };
    static constexpr Entry LEVELS[] = {
        {SceneName::GAME, BuildGameScene},     {SceneName::GAME_2, BuildGame2Scene}, {SceneName::GAME_3, BuildGame3Scene},
        {SceneName::GAME_4, BuildGame4Scene}, {SceneName::LOAD, BuildLoadScene},
    };
    // The build number comes from SCENE_TABLE, matched by name; a level whose name is not in that
    // table is not registered.
    for (const Entry& level : LEVELS)
        for (const SceneEntry& scene : SCENE_TABLE)
            if (scene.name == level.name) world.RegisterScene(std::string(scene.name), scene.buildNo, level.build);
}
