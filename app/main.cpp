// Huefall: the desktop entry point. Wires the engine's subsystems, the player's store and the
// game's scenes, then runs the frame loop.
#include <memory>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "art/GameArt.h"
#include "autoplay/DevTools.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/log/Log.h"
#include "frame/MainManager.h"
#include "platform/DesktopNativeService.h"
#include "scenes/SceneRegistry.h"

namespace {

// With no path given, this changes nothing, and whatever store the engine already uses stays in
// place.
void InstallStore(const engine::AppOptions& options) {
    if (!options.store.empty()) engine::SetPrefs(std::make_unique<engine::PreferenceStore>(options.store));
}

// Main hands this to the application through SetBootstrap. The store goes in before the native
// service, MainManager and the dev tools are set up, so whatever preferences they read come from
// the file chosen in the options.
void Bootstrap(engine::Application& app) {
    engine::World& world = app.GetWorld();
    world.AddSubsystem<engine::PhysicsWorld>();
    world.AddSubsystem<engine::TweenSystem>(world.Time());
    world.AddSubsystem<engine::AudioSystem>(app.Options().headless ? engine::AudioMode::Silent
                                                                   : engine::AudioMode::Device);
    world.AddSubsystem<engine::NativeMessagePump>();
    InstallStore(app.Options());
    RegisterGameArt();
    std::vector<std::string> errors;
    auto adOptions = DesktopNativeService::ParseOptions(app.Options(), errors);
    // A bad option is logged and does not stop the start: the service is still installed with what
    // ParseOptions returned.
    for (const auto& error : errors) engine::Log::Error(error);
    DesktopNativeService::Install(world, adOptions);
    MainManager::CreateSelf(world);
    StartDevTools(app);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application app(argc, argv);
    RegisterAllScenes(app.GetWorld());
    app.SetFirstScene(std::string(SceneName::SPLASH));
    app.SetBootstrap(Bootstrap);
    // A false result ends the process with the usage exit code before Run, so no frame is played.
    if (!InstallDevTools(app)) return engine::Application::EXIT_USAGE;
    return app.Run();
}
