#pragma once
// A level controller on a bare scene (no art, no physics) with a fresh player store: enough to
// drive the mixing, judgment and bookkeeping rules by hand.
#include <gtest/gtest.h>

#include "../../engine/prefs/TestStore.h"
#include "core/GameController.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "screens/UIController.h"

class LevelFixture : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        UIController::ResetStaticsForTests();
        world.AddSubsystem<engine::TweenSystem>(world.Time());
        UserData::SetIsTutorial(false);
    }

    // A two-colour level (red and blue, 1:3) or a third-colour level when third is set.
    GameController& MakeLevel(bool third = false, std::string mode = "") {
        StageDataObject record;
        record.FirstColor = {1, 0, 0, 1};
        record.SecondColor = {0, 0, 1, 1};
        record.ThirdColor = {0, 1, 0, 1};
        record.FirstRatio = 1;
        record.SecondRatio = 3;
        record.ThirdRatio = third ? 1 : 0;
        record.BonusColor = third;
        record.Mode = third ? "-" : mode;
        record.FinalColor = {0.25f, 0, 0.75f, 1};
        record.BackgroundColor = {1, 1, 1, 1};
        GameController& controller = world.CreateObject("GameController").AddComponent<GameController>();
        controller.Stage = {record};
        world.Frame(1.0 / 60);  // Start: the level is set up
        return controller;
    }

    testsupport::ScopedTestStore store;
    engine::World world;
};
