#pragma once
// The platform tests' world: the permanent managers of a real start-up ("NativeManager",
// "PlatformBridgeManager", "TimerManager" ...) in a silent world with every scene registered
// (empty), a fresh player, and the process bridge answering through a SilentService that records
// every call. Messages sent on the bridge reach the managers at the start of the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/bridge/SilentService.h"
#include "engine/core/World.h"
#include "frame/MainManager.h"
#include "frame/TimerManager.h"
#include "platform/AdManager.h"
#include "platform/PlatformManager.h"
#include "tests/engine/prefs/TestStore.h"

namespace testsupport {

class PlatformTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        ResetStatics();
        auto silent = std::make_unique<engine::SilentService>();
        service = silent.get();
        Bridge().SetService(std::move(silent));

        world = std::make_unique<engine::World>();
        world->AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
        world->AddSubsystem<engine::NativeMessagePump>();
        for (const SceneEntry& scene : SCENE_TABLE) world->RegisterScene(std::string(scene.name), scene.buildNo, {});
        // As at launch: the root, then the first scene, then the first frame starts every manager.
        MainManager::CreateSelf(*world);
        world->LoadSceneNow("Splash");
        world->Frame(FRAME);
        service->ClearCalls();
    }

    void TearDown() override {
        world.reset();
        Bridge().Reset();
        ResetStatics();
    }

    static engine::NativeBridge& Bridge() { return engine::NativeBridge::Instance(); }
    static PlatformManager& Ads() { return PlatformManager::getInstance(); }
    static TimerManager& Timer() { return *MainManager::Instance()->Timer; }

    // One argument (by position) of every recorded call of a method, oldest first.
    std::vector<engine::NativeValue> ArgsOf(const std::string& method, std::size_t index = 0) const {
        std::vector<engine::NativeValue> values;
        for (const auto& call : service->CallsOf(method))
            if (index < call.args.size()) values.push_back(call.args[index]);
        return values;
    }

    ScopedTestStore store;
    std::unique_ptr<engine::World> world;
    engine::SilentService* service = nullptr;  // null once a test installs another backend

private:
    static void ResetStatics() {
        UserData::ResetForTests();
        PlatformManager::ResetForTests();
        AdManager::RewardVideoLoaded.Clear();
    }
};

}  // namespace testsupport
