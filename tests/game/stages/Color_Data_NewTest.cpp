/*
 * Checks how the stage table is read from JSON and shared. FromJson builds a separate table from
 * text, forgiving odd cells but logging an error and returning no rows when the text is damaged.
 * Instance() loads the shipped asset on first use and keeps it until ResetInstance or SetInstance,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "stages/Color_Data_New.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Every test starts and ends without a shared table, so none sees another's.
class Color_Data_NewTest : public testing::Test {
protected:
    void SetUp() override { Color_Data_New::ResetInstance(); }
    void TearDown() override { Color_Data_New::ResetInstance(); }
};

}  // namespace

TEST_F(Color_Data_NewTest, ReadsTheSheetNamesAndEveryColumnOfARow) {
    auto table = Color_Data_New::FromJson(R"({
        "SheetName": "Color_Data_New", "WorksheetName": "Sheet1",
        "dataArray": [{"index": 7, "backgroundcolor": "FFEEDD", "colorname": "海洋", "mode": "x",
                       "color_1": "FF0000", "ratio_1": 2, "color_2": "00FF00", "ratio_2": 3,
                       "color_3": "0000FF", "ratio_3": 1, "order": 4}]})");
    EXPECT_EQ(table.SheetName, "Color_Data_New");
    EXPECT_EQ(table.WorksheetName, "Sheet1");
    ASSERT_EQ(table.dataArray.size(), 1u);
    const auto& row = table.dataArray[0];
    EXPECT_EQ(row.Index(), 7);
    EXPECT_EQ(row.Backgroundcolor(), "FFEEDD");
    EXPECT_EQ(row.Colorname(), "海洋");
    EXPECT_EQ(row.Mode(), "x");
    EXPECT_EQ(row.Color_1(), "FF0000");
    EXPECT_EQ(row.Ratio_1(), 2);
    EXPECT_EQ(row.Color_2(), "00FF00");
    EXPECT_EQ(row.Ratio_2(), 3);
    EXPECT_EQ(row.Color_3(), "0000FF");
    EXPECT_EQ(row.Ratio_3(), 1);
    EXPECT_EQ(row.Order(), 4);
}

TEST_F(Color_Data_NewTest, LooseCellTypesReadAsTheColumnMeansThem) {
    // Cells are converted to the column's type: the number 123456 becomes text, "3" and 2.0 become
    // whole numbers, and null becomes an empty text. "two" and 1e20, which is too large for an
    // int, give 0.
    auto table = Color_Data_New::FromJson(R"({"dataArray": [
        {"backgroundcolor": 123456, "ratio_1": "3", "ratio_2": 2.0, "ratio_3": "two", "color_3": null,
         "order": 1e20},
        "not a row",
        {"colorname": "last"}]})");
    ASSERT_EQ(table.dataArray.size(), 3u);
    const auto& loose = table.dataArray[0];
    EXPECT_EQ(loose.Backgroundcolor(), "123456");
    EXPECT_EQ(loose.Ratio_1(), 3);
    EXPECT_EQ(loose.Ratio_2(), 2);
    EXPECT_EQ(loose.Ratio_3(), 0);
    EXPECT_EQ(loose.Color_3(), "");
    EXPECT_EQ(loose.Order(), 0);
    // A broken row keeps its place, so later rows keep their row numbers.
    EXPECT_EQ(table.dataArray[1].Backgroundcolor(), "");
    EXPECT_EQ(table.dataArray[2].Colorname(), "last");
}

TEST_F(Color_Data_NewTest, AMissingRowArrayGivesAnEmptyTableWithoutComplaint) {
    LogCapture log;
    auto table = Color_Data_New::FromJson(R"({"SheetName": "s"})");
    EXPECT_EQ(table.SheetName, "s");
    EXPECT_TRUE(table.dataArray.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Color_Data_NewTest, DamagedTextLogsAnErrorAndGivesAnEmptyTable) {
    // The last two texts are valid JSON, but their root is not an object, which counts as damage
    // too.
    for (const char* text : {"", "{\"dataArray\": [", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(text);
        // Captured anew for each text, so an earlier error cannot satisfy a later check.
        LogCapture log;
        auto table = Color_Data_New::FromJson(text);
        EXPECT_TRUE(table.dataArray.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "Color_Data_New: the stage table is damaged; no levels are loaded"));
    }
}

TEST_F(Color_Data_NewTest, InstanceLoadsTheShippedTableOnceAndKeepsIt) {
    auto& first = Color_Data_New::Instance();
    EXPECT_FALSE(first.dataArray.empty());
    // The edit serves as a mark: a second load from the asset would bring the original name back.
    first.SheetName = "changed in memory";
    EXPECT_EQ(&Color_Data_New::Instance(), &first);
    EXPECT_EQ(Color_Data_New::Instance().SheetName, "changed in memory");

    // Gives up the table behind first, so that reference is not used from here on.
    Color_Data_New::ResetInstance();
    EXPECT_NE(Color_Data_New::Instance().SheetName, "changed in memory");
}

TEST_F(Color_Data_NewTest, SetInstanceReplacesTheSharedTable) {
    // The table is set before Instance() is called, and the single row shows that the shipped
    // asset did not replace it.
    Color_Data_New::SetInstance(Color_Data_New::FromJson(R"({"dataArray": [{"colorname": "only"}]})"));
    ASSERT_EQ(Color_Data_New::Instance().dataArray.size(), 1u);
    EXPECT_EQ(Color_Data_New::Instance().dataArray[0].Colorname(), "only");
}

TEST_F(Color_Data_NewTest, AMissingAssetLogsAnErrorAndGivesAnEmptyTable) {
    std::string root = engine::Resources::Root();
    // The asset is looked up only when no table is loaded, so this relies on the reset in SetUp.
    engine::Resources::SetRoot(root + "/no-such-folder");
    LogCapture log;
    bool empty = Color_Data_New::Instance().dataArray.empty();
    // The root is shared by the whole process and is put back before the checks.
    engine::Resources::SetRoot(root);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource not found: Excel/Color_Data_New"));
}
