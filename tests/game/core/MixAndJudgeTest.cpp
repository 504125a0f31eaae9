/*
 * Drives a level controller by hand, setting its drop counters directly and then calling the
 * mixing, clearing, press bar and gem steps to pin the numbers they give. Pour recomputes the mix
 * after setting the counters, so a test that judges a level pours first and then calls
 * CheckGameClear. Progress is kept in static UserData, so tests that depend on it set the level
 * numbers before making the level.
 */
#include "LevelFixture.h"

using MixAndJudge = LevelFixture;

namespace {

// Type3Count is left as it is, so a test can set it first and have it take part in the new mix.
void Pour(GameController& c, int first, int second, int third = 0) {
    c.Type1Count = first;
    c.Type2Count = second;
    c.Type4Count = third;
    c.UpdateColor();
}

// Alpha must be exactly 1; the alpha passed in expected is not looked at.
void ExpectColor(const engine::Color& actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_EQ(actual.a, 1);
}

}  // namespace

TEST_F(MixAndJudge, TheMixFollowsTheCountsAndTheThirdColourOnlyOnThirdColourLevels) {
    GameController& plain = MakeLevel();
    plain.InitFirstColor(2);
    ExpectColor(plain.CurrentColor(), {0, 0, 1, 1});
    Pour(plain, 3, 1);
    ExpectColor(plain.CurrentColor(), {0.75f, 0, 0.25f, 1});
    Pour(plain, 1, 1, 5);  // a stray third colour is ignored on a two-colour level
    ExpectColor(plain.CurrentColor(), {0.5f, 0, 0.5f, 1});
    plain.Type3Count = 2;  // drops counted as already mixed darken the mix
    Pour(plain, 1, 1);
    // The two mixed drops count in the total but add no colour: with 1 + 1 + 2 = 4 drops, red and
    // blue get 1/4 each.
    ExpectColor(plain.CurrentColor(), {0.25f, 0, 0.25f, 1});
}

TEST_F(MixAndJudge, ThirdColourLevelsMixAllThreeCounters) {
    GameController& c = MakeLevel(true);
    Pour(c, 1, 2, 1);
    // Four drops in all: red 1/4, the third colour (green) 1/4 and blue 2/4.
    ExpectColor(c.CurrentColor(), {0.25f, 0.25f, 0.5f, 1});
}

TEST_F(MixAndJudge, CheckClearsOnlyWhenFilledAndEveryChannelIsWithinTheMargin) {
    struct Case {
        int first, second;
        bool clears;
    };
    // Target (0.25, 0, 0.75); the glass needs its minimum volume (0 here: no glass shown).
    for (Case k : {Case{1, 3, true}, Case{1, 1, true}, Case{0, 1, true}, Case{1, 0, false}, Case{3, 1, false}}) {
        UserData::SetLevelCount(1);
        UserData::SetCurrentLevel(0);  // a clear moved on to the next record
        GameController& c = MakeLevel();
        // The margin includes its edge: 1:1 mixes to (0.5, 0, 0.5) and 0:1 to (0, 0, 1), both
        // exactly 0.25 off in red and blue, and both clear. 3:1 is off by 0.5 and does not.
        Pour(c, k.first, k.second);
        c.CheckGameClear();
        EXPECT_EQ(c.IsGameOver, k.clears) << k.first << ":" << k.second;
        world.Destroy(&c.GetGameObject());
        world.Frame(1.0 / 60);
    }
    // The two bounds may come in either order and both belong to the range.
    EXPECT_TRUE(GameController::IsBetween(50, 75, 25));
    EXPECT_TRUE(GameController::IsBetween(25, 25, 75));
    EXPECT_FALSE(GameController::IsBetween(76, 25, 75));
}

TEST_F(MixAndJudge, AClearAdvancesProgressOnceAndTheSecondCallDoesNothing) {
    UserData::SetLevelCount(7);
    UserData::SetCurrentLevel(6);
    StringList list{"Game", "Game_3"};
    UserData::SetRandomLevel(list);
    GameController& c = MakeLevel();
    Pour(c, 1, 3);
    c.CheckGameClear();
    // CheckGameClear has already cleared the level, so this call must not raise the numbers again
    // or take a second scene off the list.
    c.GameClear(true, false);
    EXPECT_EQ(UserData::LevelCount(), 8);
    EXPECT_EQ(UserData::CurrentLevel(), 7);
    EXPECT_TRUE(UserData::NewStage());
    EXPECT_EQ(UserData::RandomLevel(), (StringList{"Game_3"}));
}

TEST_F(MixAndJudge, PressBarRestsLowUntilFortyDropsThenRisesBySteps) {
    engine::GameObject& bar = world.CreateObject("PressBar");
    bar.SetPosition({0, 5, 0});
    // Not made with MakeLevel, because that runs the first frame before a test could assign
    // PressBar.
    GameController& c = world.CreateObject("GameController").AddComponent<GameController>();
    c.PressBar = &bar;
    c.Stage = {StageDataObject{}};
    world.Frame(1.0 / 60);
    struct Case {
        int drops;
        float height;
    };
    // From 40 drops on, 20 more lift the bar by 0.175: -1.875 at 40, -1.7 at 60.
    for (Case k : {Case{19, -2.05f}, Case{39, -2.05f}, Case{40, -1.875f}, Case{60, -1.7f}}) {
        c.Type1Count = k.drops;
        c.UpdatePressBar();
        world.RunSeconds(2.2);
        EXPECT_NEAR(bar.Position().y, k.height, 1e-3) << k.drops;
    }
    // No time is run after this call, so the reset has to place the bar at once.
    c.ResetPressBar();
    EXPECT_NEAR(bar.Position().y, 1, 1e-6);
}

TEST_F(MixAndJudge, EveryThirdDropOfTheClearedBonusLevelBecomesAGem) {
    GameController& c = MakeLevel();
    int gems = 0;
    for (int drop = 0; drop < 10; ++drop) {
        int before = c.DropCount();
        c.TurnWaterToGem({0, 0, 0}, 0);
        if (c.DropCount() < before) ++gems;
    }
    EXPECT_EQ(gems, 3);
    EXPECT_EQ(c.DropCount(), 1);
}
