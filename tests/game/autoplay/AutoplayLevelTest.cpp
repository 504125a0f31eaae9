// The automatic player on a real level scene, headless and as fast as the machine goes, the way
// --autoplay-levels runs it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "art/GameArt.h"
#include "autoplay/FlowDriver.h"
#include "autoplay/LevelRunner.h"
#include "data/UserData.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "frame/MainManager.h"
#include "platform/DesktopNativeService.h"
#include "platform/PlatformManager.h"
#include "scenes/SceneRegistry.h"
#include "screens/UIController.h"
#include "stages/Color_Data_New.h"
#include "tests/engine/prefs/TestStore.h"

namespace {

// What the executable's start-up gives every scene, silent and with adverts that finish at once.
void InstallGame(engine::World& world) {
    world.AddSubsystem<engine::PhysicsWorld>();
    world.AddSubsystem<engine::TweenSystem>(world.Time());
    world.AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
    world.AddSubsystem<engine::NativeMessagePump>();
    DesktopNativeService::Install(world, {AdMode::Instant, ""});
    RegisterGameArt();
    MainManager::CreateSelf(world);
}

// Runs the game headless and as fast as it goes for `frames`, from `firstScene` (none: the player
// loads its own), `seconds` a level; `place` puts the automatic player in. Returns what it wrote.
using PlacePlayer = std::function<void(engine::World&, LevelPlayer::Limits, std::ostream&)>;
std::string PlayFast(int frames, std::string_view firstScene, double seconds, const PlacePlayer& place) {
    engine::Application app({"--headless", "--fast", "--frames", std::to_string(frames)});
    RegisterAllScenes(app.GetWorld());
    if (!firstScene.empty()) app.SetFirstScene(std::string(firstScene));
    std::ostringstream out;
    app.SetBootstrap([&](engine::Application& a) {
        engine::World& world = a.GetWorld();
        InstallGame(world);
        LevelPlayer::Limits limits;
        limits.seconds = seconds;
        world.BeginBuild();
        place(world, limits, out);
        world.EndBuild();
    });
    EXPECT_EQ(app.Run(), engine::Application::EXIT_OK);
    return out.str();
}

// Plays the levels of the range alone, as the executable's --autoplay-levels does.
std::string Autoplay(LevelRange range, const std::string& scene, double seconds) {
    int frames = static_cast<int>(seconds * 60 * range.Count()) + 600;
    return PlayFast(
        frames, {}, seconds, [&](engine::World& world, LevelPlayer::Limits limits, std::ostream& out) {
            auto& runner = world.PersistentScene().CreateObject("LevelRunner").AddComponent<LevelRunner>();
            runner.Configure(LevelRunner::JobsFor(range, scene), limits, 0, out);
        });
}

// Plays the whole flow from the splash, as --levels does.
std::string Flow(int levels, double seconds) {
    return PlayFast(3000, SceneName::SPLASH, seconds,
                    [&](engine::World& world, LevelPlayer::Limits limits, std::ostream& out) {
                        auto& driver =
                            world.PersistentScene().CreateObject("FlowDriver").AddComponent<FlowDriver>();
                        driver.Configure(levels, limits, out);
                    });
}

class AutoplayLevel : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        UIController::ResetStaticsForTests();
        PlatformManager::ResetForTests();
        Color_Data_New::ResetInstance();
    }
    void TearDown() override {
        engine::NativeBridge::Instance().Reset();
        engine::Device::SetScreenSize(1080, 1920);
    }

    testsupport::ScopedTestStore store;
};

}  // namespace

TEST_F(AutoplayLevel, TheFirstLevelIsClearedByPouringAndOneCheck) {
    if (!SceneBuilderFor("Game")) GTEST_SKIP() << "no builder for the scene \"Game\" yet";
    std::string out = Autoplay({0, 0}, "Game", 40);
    if (out.find("no level controller") != std::string::npos)
        GTEST_SKIP() << "the scene \"Game\" has no level yet";
    EXPECT_EQ(out.rfind("level 0 scene Game: cleared after 1 check, ", 0), 0u) << out;
    EXPECT_NE(out.find("\nautoplay: 1/1 levels cleared\n"), std::string::npos) << out;
    // The runner leaves the store as a first attempt at the next level would find it.
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    EXPECT_TRUE(UserData::NewStage());
}

// A level the player cannot clear in time ends the flow with the player's own reason, read before
// the player goes.
TEST_F(AutoplayLevel, AFlowLevelOutOfTimeEndsTheFlowWithThePlayersReason) {
    if (!SceneBuilderFor("Game")) GTEST_SKIP() << "no builder for the scene \"Game\" yet";
    std::string out = Flow(2, 0.5);
    EXPECT_EQ(out.rfind("flow level 0 scene Game stage Normal: failed: time limit", 0), 0u) << out;
    EXPECT_NE(out.find("\nflow: 0/2 levels cleared"), std::string::npos) << out;
}
