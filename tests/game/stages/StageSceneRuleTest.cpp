/*
 * Runs pairs of third colour and mode through StageSceneRule::SceneOfRow and compares the scene
 * names.
 */
#include <gtest/gtest.h>

#include "stages/StageSceneRule.h"

TEST(StageSceneRule, SceneFollowsTheThirdColourFirstAndTheModeSecond) {
    struct Case {
        const char* color3;
        const char* mode;
        const char* scene;
    };
    // "ob" counts only without a third colour and "x" only with one. Both are case-sensitive, so
    // "OB" and "X" act like an empty mode.
    for (const Case& c :
         {Case{"", "", "Game"}, Case{"", "ob", "Load"}, Case{"", "x", "Game"}, Case{"", "-", "Game"},
          Case{"00FF00", "", "Game_2"}, Case{"00FF00", "-", "Game_2"}, Case{"00FF00", "ob", "Game_2"},
          Case{"00FF00", "x", "Game_4"}, Case{"00FF00", "X", "Game_2"}, Case{"", "OB", "Game"}}) {
        SCOPED_TRACE(std::string(c.color3) + " / " + c.mode);
        Color_Data_NewData row{.backgroundcolor = "FFFFFF", .mode = c.mode, .color_3 = c.color3};
        EXPECT_EQ(StageSceneRule::SceneOfRow(row), c.scene);
    }
}
