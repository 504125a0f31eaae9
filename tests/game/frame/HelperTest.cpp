/*
 * Checks the two text helpers: shortening of gem amounts and filling in of the {0} placeholder.
 */
#include <gtest/gtest.h>

#include "frame/Helper.h"

TEST(Helper, GemAmountsShortenToThousandsAndMillionsAboveTheirThresholds) {
    struct Case {
        int value;
        const char* text;
    };
    // Both thresholds are exclusive: 1000 stays whole and 1001 becomes 1.0K. Millions are rounded
    // and padded to two digits, so 1500000 gives 02M.
    const Case cases[] = {
        {0, "0"},
        {1000, "1000"},
        {1001, "1.0K"},
        {12345, "12.3K"},
        {999999, "1000.0K"},
        {1000000, "1000.0K"},
        {1000001, "01M"},
        {1500000, "02M"},
        {25000000, "25M"},
        {123456789, "123M"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::ConvertNumberToModernString(c.value), c.text) << c.value;
}

TEST(Helper, FormatReplacesEveryPlaceholder) {
    EXPECT_EQ(Helper::Format("{0}", "7"), "7");
    EXPECT_EQ(Helper::Format("Best {0} / {0}!", "12"), "Best 12 / 12!");
    EXPECT_EQ(Helper::Format("no placeholder", "x"), "no placeholder");
}
