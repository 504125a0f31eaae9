/*
 * Starts MasterController in a world with registered scene names and checks the level sequence it
 * leaves in UserData. On entry it migrates an old save once, builds the rest of the current group
 * of six and loads the next level's scene. Each test prepares the save first and then calls
 * Enter(). Expected scenes come from the shipped table through StageSceneRule.
 */
#include <gtest/gtest.h>

#include "../../engine/prefs/TestStore.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "frame/MainManager.h"
#include "stages/Color_Data_New.h"
#include "stages/MasterController.h"
#include "stages/StageSceneRule.h"

namespace {

class MasterControllerTest : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        for (const char* name : {"Game", "Game_2", "Game_3", "Game_4", "Load", "UIMain"})
            world.RegisterScene(name, 0, nullptr);
        MainManager::CreateSelf(world);
    }

    // Enters the main scene: the controller migrates, builds the group and adds the next level.
    MasterController& Enter() {
        auto& controller = world.CreateObject("MasterController").AddComponent<MasterController>();
        world.Frame(1.0 / 60);
        return controller;
    }

    std::string SceneOfRow(int row) { return StageSceneRule::SceneOfRow(Color_Data_New::Instance().dataArray[row]); }

    testsupport::ScopedTestStore store;
    engine::World world;
};

}  // namespace

TEST_F(MasterControllerTest, AFirstLaunchBuildsTheFirstGroupAndAddsTheTutorialScene) {
    Enter();
    EXPECT_EQ(engine::Prefs().GetInt("MERGE_DATA_THS", 0), 1);
    EXPECT_EQ(UserData::CurrentLevel(), 0);
    StringList list = UserData::RandomLevel();
    ASSERT_EQ(list.Count(), 6);
    // The first five entries follow their table rows; the sixth closes the group and is always the
    // bonus scene "Game_3".
    for (int row = 0; row < 5; ++row) EXPECT_EQ(list[row], SceneOfRow(row));
    EXPECT_EQ(list[5], "Game_3");
    EXPECT_EQ(UserData::RandomLevelBK(), list);
    // The level scene is added beside the main scene, so the controller must still exist.
    EXPECT_NE(world.FindObject("MasterController"), nullptr);
    bool gameLoaded = false;
    for (engine::Scene* scene : world.LoadedScenes()) gameLoaded |= scene->Name() == "Game";
    EXPECT_TRUE(gameLoaded);
}

TEST_F(MasterControllerTest, AnOldSaveIsMigratedOnceIntoItsGroupStartingAtTheCurrentLevel) {
    struct Case {
        int levelCount, currentLevel, remaining;
    };
    // Level count 10 is row 9, in the group of rows 6 to 11, which leaves 12 - 9 = 3. Count 343 is
    // row 342, past the last level, so it goes on at row 6 with a full group.
    for (Case k : {Case{10, 9, 3}, Case{343, 6, 6}}) {
        UserData::ResetForTests();
        // Also removes the migration mark, so the next case migrates again.
        engine::Prefs().DeleteAll();
        UserData::SetLevelCount(k.levelCount);
        UserData::SetIsTutorial(false);
        MasterController& controller = Enter();
        EXPECT_EQ(UserData::CurrentLevel(), k.currentLevel) << k.levelCount;
        EXPECT_EQ(UserData::RandomLevel().Count(), k.remaining) << k.levelCount;
        EXPECT_EQ(UserData::RandomLevel()[0], SceneOfRow(k.currentLevel)) << k.levelCount;
        // The migration never runs twice.
        UserData::SetCurrentLevel(0);
        controller.CheckGameData();
        EXPECT_EQ(UserData::CurrentLevel(), 0);
        world.Destroy(&controller.GetGameObject());
        // The frame completes the removal, so the next case starts with a single controller.
        world.Frame(1.0 / 60);
    }
}

TEST_F(MasterControllerTest, AfterTheLastLevelTheSequenceGoesOnWithTheSecondGroup) {
    // Marks the save as migrated, so the step from 342 to 6 is tested without the migration's
    // help.
    engine::Prefs().SetInt("MERGE_DATA_THS", 1);
    UserData::SetIsTutorial(false);
    UserData::SetCurrentLevel(342);
    Enter();
    EXPECT_EQ(UserData::CurrentLevel(), 6);
    EXPECT_EQ(UserData::RandomLevel()[0], SceneOfRow(6));
}
