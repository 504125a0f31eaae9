/*
 * Checks how table rows become stage records and how a record's target colour is mixed. Most cases
 * build rows from RedBlue, wrap them with Table and pass them through Convert, which first creates
 * the records and then fills them from the same table. Two tests run GenerateColor a second time
 * on filled records, to pin down what a later conversion leaves in place. Others call
 * ComputeFinalColor or ParseColorText directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/log/Log.h"
#include "stages/Color_Data_New.h"
#include "stages/StageDataConverter.h"

using engine::Color;

namespace {

// Allows 1e-5 per channel, because mixed channels come out of float arithmetic and need not match
// bit for bit.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

Color_Data_New Table(std::vector<Color_Data_NewData> rows) {
    Color_Data_New table;
    table.dataArray = std::move(rows);
    return table;
}

// The order matters: GenerateColor fills the records it is given, so GenerateArray has to create
// them first.
std::vector<StageDataObject> Convert(const Color_Data_New& table) {
    auto stage = StageDataConverter::GenerateArray(table);
    StageDataConverter::GenerateColor(table, stage);
    return stage;
}

// A two-colour level row: red and blue, 1:3.
Color_Data_NewData RedBlue(std::string background = "FFFFFF") {
    // A non-empty background is what makes a level row, so passing "" gives a row the converter
    // skips. Third colour, third ratio and mode keep their defaults.
    return {.backgroundcolor = std::move(background),
            .colorname = "紫",
            .color_1 = "FF0000",
            .ratio_1 = 1,
            .color_2 = "0000FF",
            .ratio_2 = 3};
}

}  // namespace

TEST(StageDataConverter, RedAndBlueOneToThreeGiveAQuarterRedThreeQuartersBlue) {
    auto stage = Convert(Table({RedBlue()}));
    ASSERT_EQ(stage.size(), 1u);
    // Each channel is the ratio-weighted mean: red 1 * 1 / (1 + 3) = 0.25, blue 3 * 1 / 4 = 0.75.
    ExpectColor(stage[0].FinalColor, {0.25f, 0, 0.75f, 1});
}

TEST(StageDataConverter, RowsWithoutBackgroundAreSkippedAndLaterRowsMoveUp) {
    auto row0 = RedBlue("112233");
    auto gap = RedBlue("");
    gap.colorname = "gap";
    auto row2 = RedBlue("445566");
    row2.colorname = "second";
    auto stage = Convert(Table({row0, gap, row2}));

    // One record per table row, but only the level rows fill them, in order.
    ASSERT_EQ(stage.size(), 3u);
    EXPECT_EQ(stage[0].BackgroundColor.ToHex(), "#112233");
    EXPECT_EQ(stage[1].Name, "second");
    EXPECT_EQ(stage[1].BackgroundColor.ToHex(), "#445566");
    // The record left over has no ratios, hence no target: it keeps its default instead of NaN.
    EXPECT_TRUE(stage[2].Name.empty());
    EXPECT_EQ(stage[2].FinalColor, StageDataObject{}.FinalColor);
}

TEST(StageDataConverter, ATableWithoutRowsGivesNoRecords) {
    EXPECT_TRUE(Convert(Color_Data_New{}).empty());
}

TEST(StageDataConverter, AnEmptyThirdColourKeepsTheRecordsThirdColourAndRatio) {
    Color_Data_NewData piped = RedBlue();
    piped.color_3 = "00FF00";
    piped.ratio_3 = 2;
    piped.mode = "x";
    auto stage = Convert(Table({piped}));

    // Converting again into the same records, now from a row without a third colour.
    Color_Data_NewData plain = RedBlue();
    // The 7 stands beside an empty third colour, so it is ignored together with that colour and
    // the record keeps the 2.
    plain.ratio_3 = 7;
    StageDataConverter::GenerateColor(Table({plain}), stage);
    ExpectColor(stage[0].ThirdColor, {0, 1, 0, 1});
    EXPECT_EQ(stage[0].ThirdRatio, 2);
}

TEST(StageDataConverter, ModeFlagsAreSetButNeverClearedByALaterConversion) {
    Color_Data_NewData prefilled = RedBlue();
    prefilled.color_3 = "00FF00";
    prefilled.ratio_3 = 4;
    prefilled.mode = "-";
    auto stage = Convert(Table({prefilled}));
    ASSERT_TRUE(stage[0].BonusColor);

    Color_Data_NewData plain = RedBlue();
    StageDataConverter::GenerateColor(Table({plain}), stage);
    EXPECT_TRUE(stage[0].BonusColor);
    // The mode text, unlike the flag, is replaced, so Mode and BonusColor can disagree after a
    // second conversion.
    EXPECT_EQ(stage[0].Mode, "");
    // The kept flag keeps the third colour in the target: red 1, blue 3, green 4 of 8.
    ExpectColor(stage[0].FinalColor, {0.125f, 0.5f, 0.375f, 1});
}

TEST(StageDataConverter, ModeTextSetsAtMostOneFlag) {
    struct Case {
        const char* mode;
        bool bonusColor;
        bool extraPipe;
    };
    // The match takes the whole text and is case-sensitive: "X" and "-x" set neither flag, yet
    // Mode still stores them as given.
    for (const Case& c : {Case{"-", true, false}, Case{"x", false, true}, Case{"ob", false, false},
                          Case{"", false, false}, Case{"X", false, false}, Case{"-x", false, false}}) {
        SCOPED_TRACE(c.mode);
        Color_Data_NewData row = RedBlue();
        row.mode = c.mode;
        row.order = 3;
        auto stage = Convert(Table({row}));
        EXPECT_EQ(stage[0].BonusColor, c.bonusColor);
        EXPECT_EQ(stage[0].ExtraPipe, c.extraPipe);
        EXPECT_EQ(stage[0].Mode, c.mode);
        EXPECT_EQ(stage[0].Order, 3);
    }
}

TEST(StageDataConverter, TargetMixesTheThirdColourOnlyWhenTheLevelHasOne) {
    StageDataObject record;
    record.FirstColor = {1, 0, 0, 1};
    record.SecondColor = {0, 0, 1, 1};
    record.ThirdColor = {0, 1, 0, 1};
    record.FirstRatio = 1;
    record.SecondRatio = 1;
    record.ThirdRatio = 2;
    // With neither flag set, the third ratio stays out of the divisor too: red is 1 / (1 + 1) =
    // 0.5.
    ExpectColor(StageDataConverter::ComputeFinalColor(record), {0.5f, 0, 0.5f, 1});
    record.ExtraPipe = true;
    // Now green counts in both sum and divisor: 1, 2 and 1 of 4.
    ExpectColor(StageDataConverter::ComputeFinalColor(record), {0.25f, 0.5f, 0.25f, 1});
}

TEST(StageDataConverter, TargetMixesAlphaLikeTheOtherChannels) {
    Color_Data_NewData row = RedBlue();
    row.color_1 = "FF000000";  // fully transparent red
    row.ratio_2 = 1;
    auto stage = Convert(Table({row}));
    // Colour is not weighted by alpha: the transparent red still gives 0.5 red, while alpha itself
    // is (0 + 1) / 2.
    ExpectColor(stage[0].FinalColor, {0.5f, 0, 0.5f, 0.5f});
}

TEST(StageDataConverter, ColourTextsAreWebColoursWithoutTheHash) {
    struct Case {
        const char* text;
        bool valid;
        Color color;
    };
    // Short forms double each digit: "F80" reads as FF, 88, 00, where 0x88 is 136. Four digits
    // carry alpha last, so "FF00" is yellow with alpha 0.
    for (const Case& c :
         {Case{"FF8000", true, {1, 128 / 255.0f, 0, 1}}, Case{"ff8000", true, {1, 128 / 255.0f, 0, 1}},
          Case{"F80", true, {1, 136 / 255.0f, 0, 1}}, Case{"FF000080", true, {1, 0, 0, 128 / 255.0f}},
          Case{"", false, {}}, Case{"#FF0000", false, {}}, Case{"red", false, {}}, Case{"GG0000", false, {}},
          Case{"FF00", true, {1, 1, 0, 0}}, Case{"FF0000FF00", false, {}}}) {
        SCOPED_TRACE(c.text);
        auto color = StageDataConverter::ParseColorText(c.text);
        // An ASSERT rather than an EXPECT, since the next line dereferences the optional.
        ASSERT_EQ(color.has_value(), c.valid);
        if (c.valid) ExpectColor(*color, c.color);
    }
}

TEST(StageDataConverter, AnUnreadableColourBecomesBlackWithAWarning) {
    Color_Data_NewData row = RedBlue();
    row.index = 12;
    row.color_2 = "blue";
    // The capture has to exist before Convert runs, or the warning would be logged unseen.
    engine::LogCapture log;
    auto stage = Convert(Table({row}));
    ExpectColor(stage[0].SecondColor, Color::Black());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Color_Data_New row 12: \"blue\" is not a colour"));
}
