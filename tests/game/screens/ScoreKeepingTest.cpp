/*
 * Drives GameManager through Begin, AddScore and End in a bare world and checks what it leaves
 * behind: the events it raises, the high score in UserData and the result record in CacheData. End
 * counts only while a game is running, and the score carries over from one game to the next. A
 * separate test covers the text form of stage numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "core/GameStageNoLabel.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "frame/CacheData.h"
#include "tests/engine/prefs/TestStore.h"

namespace {

// The score keeper of the Mini game type (the project's setting) in a bare scene.
class ScoreKeepingTest : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        CacheData::ResetForTests();
        manager = &world.CreateObject("GameManager").AddComponent<GameManager>();
        manager->OnGameEnd.Add([this](bool clear) { ends.push_back(clear); });
        // One frame lets the manager start before a test calls it.
        world.Frame(1.0 / 60);
    }
    void TearDown() override { UserData::ResetForTests(); }

    // Declared before the world, so the test store outlives the objects in it.
    testsupport::ScopedTestStore store;
    engine::World world;
    GameManager* manager = nullptr;
    std::vector<bool> ends;
};

TEST_F(ScoreKeepingTest, EndingWithoutARunningGameDoesNothing) {
    manager->End(true);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(CacheData::Entity().IsClear);
}

TEST_F(ScoreKeepingTest, AGameEndsOnceAndRecordsItsScoreAgainstTheBest) {
    UserData::SetHighScore(150);
    std::vector<int> totals;
    manager->OnChangeScore.Add([&](int score) { totals.push_back(score); });
    manager->Begin();
    manager->AddScore(100);
    manager->AddScore(20);
    manager->End(true);
    // The game is already over, so this call must neither raise a second event nor turn IsClear to
    // false.
    manager->End(false);
    // Checked before the second game, whose AddScore would append 220 to the same list.
    EXPECT_EQ(totals, (std::vector<int>{100, 120}));
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(UserData::HighScore(), 150);
    EXPECT_FALSE(CacheData::Entity().IsNewRecored);
    EXPECT_TRUE(CacheData::Entity().IsClear);
    EXPECT_EQ(CacheData::Entity().CurrentScore, 120);

    // Begin keeps the score of 120, so the next 100 points beat the best of 150, and a lost game
    // can still set a record.
    manager->Begin();
    manager->AddScore(100);  // 220 in all: a new best
    manager->End(false);
    EXPECT_EQ(UserData::HighScore(), 220);
    EXPECT_TRUE(CacheData::Entity().IsNewRecored);
    EXPECT_FALSE(CacheData::Entity().IsClear);
}

TEST(GameStageNoLabel, StageNumbersShowAtLeastTwoDigits) {
    EXPECT_EQ(GameStageNoLabel::StageText(3), "03");
    EXPECT_EQ(GameStageNoLabel::StageText(12), "12");
    EXPECT_EQ(GameStageNoLabel::StageText(120), "120");
}

}  // namespace
