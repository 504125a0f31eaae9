/*
 * Checks the lookup of colour names by zero-based level index, the fallback name for an index
 * outside the list, and the list itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "stages/ColorNames.h"

TEST(ColorNames, LevelIndexGivesItsNameAndTheFallbackOutsideTheList) {
    struct Case {
        int index;
        const char* name;
    };
    // Index 341 is the last of 342 names; 342, 5000 and -1 all fall back.
    for (const Case& c : {Case{0, "泡泡糖"}, Case{1, "海洋"}, Case{100, "生菜"}, Case{341, "珍珠"},
                          Case{342, "样品色"}, Case{5000, "样品色"}, Case{-1, "样品色"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ColorNameOf(c.index), c.name);
    }
    EXPECT_EQ(COLOR_NAME_TUTORIAL, "样品橙色");
}

TEST(ColorNames, TheListHas342NamesOf256DistinctOnes) {
    // A name dropped or split while copying the list would shift every later level's name.
    std::set<std::string_view> distinct;
    for (std::string_view name : ColorNameArray()) {
        EXPECT_FALSE(name.empty());
        distinct.insert(name);
    }
    EXPECT_EQ(ColorNameArray().size(), 342u);
    EXPECT_EQ(distinct.size(), 256u);
    // The totals would not notice two names swapping places, so two positions are checked as well.
    EXPECT_EQ(ColorNameArray()[200], "天蓝");
    EXPECT_EQ(ColorNameArray()[299], "蓝绿");
}
