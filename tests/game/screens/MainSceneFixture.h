#pragma once
// The main scene as the game builds it, in a silent headless world: the permanent managers of a
// real start-up, every scene registered (the level scenes empty), a fresh player who has done the
// tutorial, and the process bridge answering through a SilentService, so advert requests are
// recorded and confirmed only when a test says so. Time moves by explicit calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "core/ReleaseButton.h"
#include "data/UserData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/bridge/SilentService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "frame/MainManager.h"
#include "platform/PlatformManager.h"
#include "scenes/SceneRegistry.h"
#include "screens/UIController.h"
#include "stages/MasterController.h"
#include "tests/engine/prefs/TestStore.h"

namespace testsupport {

// A cycle of six as the level sequence builds it: five levels and the bonus level.
inline StringList Cycle(std::vector<std::string> scenes) {
    StringList list;
    for (auto& scene : scenes) list.Add(scene);
    return list;
}

class MainSceneTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        ResetStatics();
        engine::Device::SetScreenSize(1080, 1920);
        auto silent = std::make_unique<engine::SilentService>();
        service = silent.get();
        engine::NativeBridge::Instance().SetService(std::move(silent));

        world = std::make_unique<engine::World>();
        world->AddSubsystem<engine::Input>();
        world->AddSubsystem<engine::UIEventSystem>();
        world->AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
        world->AddSubsystem<engine::NativeMessagePump>();
        world->AddSubsystem<engine::TweenSystem>(world->Time());
        for (const SceneEntry& scene : SCENE_TABLE) {
            SceneBuildFn build = scene.name == SceneName::UIMAIN ? BuildMainScene : nullptr;
            world->RegisterScene(std::string(scene.name), scene.buildNo, [build](engine::Scene& s) {
                if (build) build(s);
            });
        }
        MainManager::CreateSelf(*world);
        // The player has finished the tutorial and their progress needs no migration.
        UserData::SetIsTutorial(false);
        engine::Prefs().SetInt(MasterController::MERGE_DATA_THS_KEY, 1);
        SetCycle({"Game", "Game_2", "Game", "Game_4", "Game", "Game_3"}, 6, 1);
    }

    void TearDown() override {
        world.reset();
        engine::NativeBridge::Instance().Reset();
        ResetStatics();
    }

    // The player's position: the whole cycle, how many of its levels remain and the level number.
    static void SetCycle(std::vector<std::string> cycle, int remaining, int levelCount) {
        StringList all = Cycle(cycle);
        StringList rest;
        for (int i = static_cast<int>(cycle.size()) - remaining; i < static_cast<int>(cycle.size()); ++i)
            rest.Add(cycle[i]);
        UserData::SetRandomLevelBK(all);
        UserData::SetRandomLevel(rest);
        UserData::SetLevelCount(levelCount);
    }

    // Loads the main scene and runs its first frame (the first screen is chosen then).
    UIController& Open() {
        world->LoadSceneNow(std::string(SceneName::UIMAIN));
        world->Frame(FRAME);
        return *UIController::Instance();
    }

    void Run(double seconds) { world->RunSeconds(seconds, FRAME); }
    void Frames(int n) { world->RunFrames(n, FRAME); }

    engine::GameObject& Find(const std::string& name) const {
        engine::GameObject* object = world->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // Where an object's origin is on the screen, in pixels.
    static engine::Vec2 ScreenPointOf(const engine::GameObject& object) {
        engine::UIRoot* root = engine::UIRoot::Of(object);
        return root->UIToScreen(engine::UIWidget::TransformOf(object).Apply({0, 0}));
    }
    // A finger goes down on the object and lifts a frame later, as a player taps.
    void Tap(const engine::GameObject& object) {
        engine::Vec2 at = ScreenPointOf(object);
        engine::Input* input = world->GetSubsystem<engine::Input>();
        input->InjectTouch(0, engine::TouchPhase::Began, at);
        world->Frame(FRAME);
        input->InjectTouch(0, engine::TouchPhase::Ended, at);
        world->Frame(FRAME);
    }
    // The UI-space position of an object (to see where a tween has moved it).
    static engine::Vec2 UIPosition(const engine::GameObject& object) {
        return engine::UIWidget::TransformOf(object).Apply({0, 0});
    }

    // The main scene has been loaded again since `before` (the next level began).
    bool Reloaded(const engine::Weak<UIController>& before) const {
        return !before && UIController::Exists();
    }

    static void ResetStatics() {
        UserData::ResetForTests();
        UIController::ResetStaticsForTests();
        PlatformManager::ResetForTests();
        ReleaseButton::SetHasFirstTouch(false);
    }

    ScopedTestStore store;
    std::unique_ptr<engine::World> world;
    engine::SilentService* service = nullptr;
};

}  // namespace testsupport
