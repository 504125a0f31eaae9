#pragma once
// A level scene built by the real builders in a headless world with physics and tweens, over a
// fresh player store: the level controller has set the level up when the constructor returns.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/prefs/TestStore.h"
#include "art/GameArt.h"
#include "core/GameController.h"
#include "core/ReleaseButton.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "scenes/GameScenes.h"
#include "screens/UIController.h"

struct LevelSetup {
    std::string scene = "Game";
    int record = 0;  // the stage record played (its row's mode decides collection levels)
    int glass = 0;
    int line = 1;
    int screenWidth = 1080, screenHeight = 1920;
};

class LevelScene {
public:
    static constexpr double STEP = 0.02;  // one physics step per frame

    explicit LevelScene(const LevelSetup& setup = {}) {
        UserData::ResetForTests();
        UIController::ResetStaticsForTests();
        engine::Device::SetScreenSize(setup.screenWidth, setup.screenHeight);
        physics = &world.AddSubsystem<engine::PhysicsWorld>();
        world.AddSubsystem<engine::TweenSystem>(world.Time());
        // Registered, not painted: the buttons measure their sprites to find the screen's edges.
        RegisterGameArt();
        RegisterGameScenes(world);
        UserData::SetIsTutorial(false);
        UserData::SetCurrentLevel(setup.record);
        UserData::SetLevelCount(setup.record + 1);
        UserData::SetRandomLevel(StringList{setup.scene});
        UserData::SetNewStage(false);
        UserData::SetGlass(setup.glass);
        UserData::SetLine(setup.line);
        world.LoadSceneNow(setup.scene);
        world.Frame(STEP);
        controller = GameController::Instance();
    }
    ~LevelScene() {
        engine::SpriteLibrary::Clear();
        engine::Device::SetScreenSize(1080, 1920);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Frame(STEP);
    }
    // Steps with one container's gate held open (0: the first colour's, 1: the second's).
    void Pour(int side, int steps) {
        for (int i = 0; i < steps; ++i) {
            controller->Button[static_cast<std::size_t>(side)]->On();
            world.Frame(STEP);
        }
    }

    testsupport::ScopedTestStore store;
    engine::World world;
    engine::PhysicsWorld* physics = nullptr;
    GameController* controller = nullptr;
};
