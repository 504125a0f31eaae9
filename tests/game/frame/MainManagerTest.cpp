/*
 * Checks the start-up object and when progress is saved. CreateSelf builds the root and its
 * service children, and the tests then pause, quit or change scenes while counting the "Save
 * PlayerPrefs" lines in the log. That count is how a save is observed.
 */
#include <gtest/gtest.h>

#include "../../engine/prefs/TestStore.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frame/MainManager.h"
#include "frame/SceneNavigator.h"

TEST(MainManager, BuildsItsServicesInOrderAndSavesOnPauseButNotOnResume) {
    testsupport::ScopedTestStore store;
    UserData::ResetForTests();
    engine::World world;
    MainManager& manager = MainManager::CreateSelf(world);
    engine::GameObject& root = manager.GetGameObject();
    std::vector<std::string> children;
    // Children are listed in index order, so the comparison below fixes the order of the services
    // as well as their names.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) children.push_back(root.Child(i)->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"SceneNavigator", "AudioManager", "NativeManager",
                                                  "PlatformBridgeManager", "TimerManager"}));
    EXPECT_NE(manager.Timer, nullptr);
    EXPECT_EQ(root.GetScene(), &world.PersistentScene());

    engine::LogCapture log;
    world.Pause(true);
    // Counts add up over the life of the capture: 1 after the pause, still 1 after the resume, 2
    // after quitting.
    EXPECT_EQ(log.Count("Save PlayerPrefs"), 1);
    world.Pause(false);
    EXPECT_EQ(log.Count("Save PlayerPrefs"), 1);
    world.Quit();
    EXPECT_EQ(log.Count("Save PlayerPrefs"), 2);
}

TEST(MainManager, AFadedSceneChangeSavesOnceAndAnImmediateOneDoesNot) {
    testsupport::ScopedTestStore store;
    UserData::ResetForTests();
    engine::World world;
    world.RegisterScene("A", 0, nullptr);
    world.RegisterScene("B", 1, nullptr);
    MainManager::CreateSelf(world);
    world.LoadSceneNow("A");
    engine::LogCapture log;
    SceneNavigator* navigator = SceneNavigator::Instance();
    navigator->LoadScene("B");
    // Frames must pass before the check, so that the immediate change has had time to save if it
    // were going to.
    world.RunFrames(3);
    EXPECT_EQ(log.Count("Save PlayerPrefs"), 0);
    world.SetTimeScale(0);  // the fade runs on real time
    navigator->MoveSceneFade("A");
    navigator->MoveSceneFade("B");  // ignored while fading out
    world.RunFrames(30);
    EXPECT_EQ(log.Count("Save PlayerPrefs"), 1);
    EXPECT_EQ(world.ActiveSceneName(), "A");
    // The test left the scale at 0, so the faded change itself must have set it back to 1.
    EXPECT_EQ(world.Time().timeScale, 1);
}
