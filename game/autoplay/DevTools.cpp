/*
 * Connects the development flags to the application in two steps: one before the run, which can
 * refuse to start, and one at the end of the bootstrap, which adds objects to the persistent
 * scene. Nothing is kept between them, so each parses the same arguments again and arrives at the
 * same options.
 */
#include "autoplay/DevTools.h"

#include <iostream>

#include "autoplay/DevOverlay.h"
#include "autoplay/DevToolOptions.h"
#include "autoplay/FlowDriver.h"
#include "autoplay/LevelRunner.h"
#include "autoplay/SoloLevel.h"
#include "engine/app/Application.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/DesktopNativeService.h"

namespace {

// Used both for the first scene and for preparing the attempt, so that the two agree.
std::string SceneOf(const DevToolOptions& o) {
    return o.scene.empty() ? SoloLevel::SceneOfLevel(o.levels.first) : o.scene;
}

// Limits other than the seconds keep their own defaults.
LevelPlayer::Limits LimitsOf(const DevToolOptions& o) {
    LevelPlayer::Limits limits;
    limits.seconds = o.levelSeconds;
    return limits;
}

// With a native service of another type the cast gives null and the adverts stay as they are.
void ConfirmAdvertsAtOnce(const engine::Application& app) {
    if (app.Options().HasExtraFlag("--ads")) return;
    if (auto* desktop = dynamic_cast<DesktopNativeService*>(&engine::NativeBridge::Instance().Service()))
        desktop->SetMode(AdMode::Instant);
}

// The overlay is for watching; a fast run without a window draws nothing anyway.
bool Watched(const engine::Application& app) {
    // Both options are needed to drop the overlay: a headless run at normal speed still gets it.
    return !(app.Options().headless && app.Options().fast);
}

}  // namespace

bool InstallDevTools(engine::Application& app) {
    DevToolOptions::Parsed parsed = DevToolOptions::Parse(app.Options());
    for (const std::string& error : parsed.errors) std::cerr << app.ProgramName() << ": " << error << "\n";
    if (!parsed.errors.empty()) return false;
    const DevToolOptions& o = parsed.options;
    if (o.mode == DevToolOptions::Mode::PlayLevel) app.SetFirstScene(SceneOf(o));
    if (o.mode == DevToolOptions::Mode::AutoplayLevels) app.SetFirstScene({});
    return true;
}

void StartDevTools(engine::Application& app) {
    // The errors can be ignored here, because bad flags have already turned the mode to Off.
    DevToolOptions o = DevToolOptions::Parse(app.Options()).options;
    engine::World& world = app.GetWorld();
    engine::Input* input = app.GetInput();
    if (o.mode == DevToolOptions::Mode::Off || !input) return;
    if (o.mode != DevToolOptions::Mode::PlayLevel) ConfirmAdvertsAtOnce(app);

    switch (o.mode) {
        case DevToolOptions::Mode::Off:
            break;
        case DevToolOptions::Mode::PlayLevel:
            SoloLevel::PrepareFreshAttempt(o.levels.first, SceneOf(o), app.Options().seed.value_or(0));
            DevOverlay::Create(world, *input);
            break;
        case DevToolOptions::Mode::AutoplayLevels: {
            world.BeginBuild();
            auto& runner = world.PersistentScene().CreateObject("LevelRunner").AddComponent<LevelRunner>();
            // The runner gets its jobs before the build ends. Without a seed option it uses 0, so
            // repeated runs start from the same seed.
            runner.Configure(LevelRunner::JobsFor(o.levels, o.scene), LimitsOf(o),
                             app.Options().seed.value_or(0), std::cout);
            world.EndBuild();
            if (Watched(app)) {
                DevOverlay& overlay = DevOverlay::Create(world, *input);
                // The overlay keeps this callback, so it holds the runner weakly: once the runner
                // is gone, or while it has no player, the line reads just "autoplay".
                engine::Weak<LevelRunner> watched(&runner);
                overlay.SetStatusSource([watched]() -> std::string {
                    const LevelPlayer* player = watched ? watched->Player() : nullptr;
                    return player ? "autoplay: " + std::string(player->LastDecision().reason) : "autoplay";
                });
            }
            break;
        }
        case DevToolOptions::Mode::AutoplayFlow: {
            world.BeginBuild();
            auto& driver = world.PersistentScene().CreateObject("FlowDriver").AddComponent<FlowDriver>();
            // The driver does nothing in its updates until it has an output stream, which this
            // call provides.
            driver.Configure(o.flowLevels, LimitsOf(o), std::cout);
            world.EndBuild();
            break;
        }
    }
}
