/*
 * Assembles the game without a window for the bench to drive. The constructor sets the screen size
 * and preferences first, then adds the subsystems, and only with an open renderer goes on to
 * physics, art, managers and scenes. _open is set last, so callers check Open() before loading a
 * scene. StartLevel then enters a level through the main UI scene.
 */
#include "GameWorld.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "art/GameArt.h"
#include "autoplay/SoloLevel.h"
#include "engine/app/AppOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayer.h"
#include "frame/MainManager.h"
#include "platform/DesktopNativeService.h"
#include "scenes/SceneRegistry.h"

GameWorld::GameWorld(const std::string& storePath, int width, int height) {
    engine::Device::SetScreenSize(width, height);
    // Preferences are installed engine-wide rather than on this world, so constructing another
    // GameWorld replaces the store.
    engine::SetPrefs(std::make_unique<engine::PreferenceStore>(storePath));
    engine::RendererOptions ro;
    ro.width = width;
    ro.height = height;
    ro.headless = true;
    ro.vsync = false;
    _input = &world.AddSubsystem<engine::Input>();
    world.AddSubsystem<engine::UIEventSystem>();
    // The two marks are added directly before and after the renderer; a subsystem added between
    // them would fall inside the span they enclose.
    _beforeRenderer = &world.AddSubsystem<RenderMark>();
    renderer = &world.AddSubsystem<engine::Renderer>(ro);
    _afterRenderer = &world.AddSubsystem<RenderMark>();
    // Leaves the world part built: no physics, managers or registered scenes.
    if (!renderer->IsOpen()) return;
    engine::UILayer::Install(*renderer, world);
    world.SetTargetFrameRate(60);
    // The bootstrap's subsystems, art and managers, in its order, with the physics settings it uses
    // (the development tools it may add are left out).
    world.AddSubsystem<engine::PhysicsWorld>();
    world.AddSubsystem<engine::TweenSystem>(world.Time());
    world.AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
    world.AddSubsystem<engine::NativeMessagePump>();
    RegisterGameArt();
    engine::AppOptions app;
    app.headless = true;
    std::vector<std::string> errors;
    DesktopNativeService::Install(world, DesktopNativeService::ParseOptions(app, errors));
    MainManager::CreateSelf(world);
    RegisterAllScenes(world);
    _open = true;
}

std::string GameWorld::ScratchStore(const std::string& scratchDir, const std::string& name, int index) {
    // The index keeps runs of one name apart: "fall" with 3 becomes fall-3.json in the scratch
    // directory.
    return (std::filesystem::path(scratchDir) / (name + "-" + std::to_string(index) + ".json")).string();
}

void GameWorld::StartLevel(int level, const std::string& scene) {
    // The level's scene goes only into the prepared attempt; the scene loaded here is UIMAIN, so
    // the preparation has to come first.
    SoloLevel::PrepareFreshAttempt(level, scene);
    world.LoadSceneNow(std::string(SceneName::UIMAIN));
}
