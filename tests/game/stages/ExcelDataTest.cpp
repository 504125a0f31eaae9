/*
 * Checks that a column read from ragged rows keeps one entry per row, with an empty text for a
 * missing cell or a negative column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/ExcelData.h"

TEST(ExcelData, AColumnListHasOneTextPerRowEvenWhereARowIsShort) {
    ExcelData sheet;
    sheet.RowDataList = {{{"a0", "a1"}}, {{"b0"}}, {{"c0", "c1", "c2"}}};
    EXPECT_EQ(sheet.GetColumnDataList(1), (std::vector<std::string>{"a1", "", "c1"}));
    EXPECT_EQ(sheet.GetColumnDataList(-1), (std::vector<std::string>{"", "", ""}));
}
