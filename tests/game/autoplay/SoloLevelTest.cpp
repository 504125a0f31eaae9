/*
 * Checks two lookups used by autoplay: which scene a level number leads to, and whether an
 * object's name matches the name of a wanted button. The scene lookup reads a shared colour table,
 * so that test installs its own table before asking and resets the instance once it is done.
 */
#include <gtest/gtest.h>

#include "autoplay/SoloLevel.h"
#include "autoplay/TouchTargets.h"
#include "stages/Color_Data_New.h"

TEST(SoloLevel, EverySixthLevelIsTheBonusSceneAndTheOthersTakeTheirRowsScene) {
    Color_Data_New table;
    const char* modes[] = {"", "ob", "x", "-", "", "", "x"};
    const char* thirds[] = {"", "", "00FF00", "00FF00", "", "", ""};
    for (int i = 0; i < 7; ++i)
        table.dataArray.push_back(Color_Data_NewData{
            .index = i, .backgroundcolor = "FFFFFF", .mode = modes[i], .color_3 = thirds[i]});
    Color_Data_New::SetInstance(table);
    const char* expected[] = {"Game", "Load", "Game_4", "Game_2", "Game", "Game_3", "Game"};
    for (int level = 0; level < 7; ++level)
        EXPECT_EQ(SoloLevel::SceneOfLevel(level), expected[level]) << level;
    // Level 11 closes the second group of six (11 % 6 is 5, as for level 5), so it is the bonus
    // scene even though the table ends at row 6.
    EXPECT_EQ(SoloLevel::SceneOfLevel(11), "Game_3");
    EXPECT_EQ(SoloLevel::SceneOfLevel(400), "Game");  // beyond the table
    Color_Data_New::ResetInstance();
}

TEST(TouchTargets, ButtonNamesMatchWhateverTheirCaseSpacesAndUnderscores) {
    EXPECT_TRUE(TouchTargets::NameMatches("Button Check", "ButtonCheck"));
    EXPECT_TRUE(TouchTargets::NameMatches("button_retry", "ButtonRetry"));
    EXPECT_TRUE(TouchTargets::NameMatches("CheckButton", "CheckButton"));
    EXPECT_FALSE(TouchTargets::NameMatches("Button Checks", "ButtonCheck"));
    EXPECT_FALSE(TouchTargets::NameMatches("Button", "ButtonCheck"));
    EXPECT_FALSE(TouchTargets::NameMatches("ButtonGetSkin", "ButtonGet"));
}
