// Checks over the stage table that ships with the game: its shape, and that every level can be
// played the way the level scenes judge it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/Resources.h"
#include "stages/ColorNames.h"
#include "stages/Color_Data_New.h"
#include "stages/StageDataConverter.h"
#include "stages/StageSceneRule.h"

using engine::Color;

namespace {

// Drops at overflow of the large and the small glass, and the range of fill lines the glasses draw
// (as shares of that). The check needs the fill line's drops and every channel within 25 hundredths.
constexpr std::array<int, 2> GLASS_CAPACITY{275, 180};
constexpr std::array<double, 2> FILL_LINE_SHARE{0.35, 0.85};
constexpr double MARGIN = 25;
constexpr int NAMED_LEVELS = 342;

struct Shipped {
    Color_Data_New table;
    std::vector<StageDataObject> stage;
};

// Read straight from the asset, apart from the shared instance other tests reset.
const Shipped& Content() {
    static const Shipped content = [] {
        Shipped s;
        auto text = engine::Resources::LoadText("Excel/Color_Data_New");
        s.table = Color_Data_New::FromJson(text.value_or(""));
        s.stage = StageDataConverter::GenerateArray(s.table);
        StageDataConverter::GenerateColor(s.table, s.stage);
        return s;
    }();
    return content;
}

bool IsBonusRow(std::size_t index) {
    return index % 6 == 5;
}

// The clear check's colour test, channel by channel in hundredths, both ends included.
bool ColourClears(const Color& mix, const Color& target) {
    auto within = [](float m, float t) {
        double v = m * 100.0, c = t * 100.0;
        return v >= c - MARGIN && v <= c + MARGIN;
    };
    return within(mix.r, target.r) && within(mix.g, target.g) && within(mix.b, target.b);
}

// The glass colour for drops counted by colour, as the level mixes them (shares of the total).
Color GlassColour(const StageDataObject& s, double first, double second, double third) {
    double total = first + second + (s.HasThirdColor() ? third : 0);
    Color mix =
        s.FirstColor * static_cast<float>(first / total) + s.SecondColor * static_cast<float>(second / total);
    if (s.HasThirdColor()) mix = mix + s.ThirdColor * static_cast<float>(third / total);
    return mix;
}

// Whether some whole drop counts poured in the level's ratio fill the glass to the line without
// overflowing it and clear.
bool ClearableInRatio(const StageDataObject& s, int capacity, int needed) {
    double ratioSum = s.FirstRatio + s.SecondRatio + (s.HasThirdColor() ? s.ThirdRatio : 0);
    for (int poured = needed; poured <= capacity; ++poured) {
        int first = static_cast<int>(std::lround(poured * s.FirstRatio / ratioSum));
        int second = static_cast<int>(std::lround(poured * s.SecondRatio / ratioSum));
        int third = s.HasThirdColor() ? static_cast<int>(std::lround(poured * s.ThirdRatio / ratioSum)) : 0;
        int total = first + second + third;
        if (total < needed || total > capacity) continue;
        if (ColourClears(GlassColour(s, first, second, third), s.FinalColor)) return true;
    }
    return false;
}

double ThirdShare(const StageDataObject& s) {
    return static_cast<double>(s.ThirdRatio) / (s.FirstRatio + s.SecondRatio + s.ThirdRatio);
}

}  // namespace

TEST(ShippedStageTable, EveryNamedLevelHasARowWithABackgroundAndTheNameTheGameShows) {
    const auto& rows = Content().table.dataArray;
    ASSERT_GE(rows.size(), static_cast<std::size_t>(NAMED_LEVELS));
    // Whole groups only, so the last group still ends in its bonus row.
    EXPECT_EQ(rows.size() % 6, 0u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Index(), static_cast<int>(i));
        // A row without background would shift every later record against its row number.
        EXPECT_FALSE(rows[i].Backgroundcolor().empty());
        EXPECT_EQ(rows[i].Colorname(), ColorNameOf(static_cast<int>(i)));
    }
    EXPECT_EQ(Content().stage.size(), rows.size());
}

TEST(ShippedStageTable, ColoursAreSixHexDigitsAndRatiosAreSmallWholeShares) {
    for (const auto& row : Content().table.dataArray) {
        SCOPED_TRACE(row.Index());
        std::vector<std::string> texts{row.Backgroundcolor(), row.Color_1(), row.Color_2()};
        if (!row.Color_3().empty()) texts.push_back(row.Color_3());
        for (const auto& text : texts) {
            EXPECT_EQ(text.size(), 6u) << text;
            auto color = StageDataConverter::ParseColorText(text);
            ASSERT_TRUE(color.has_value()) << text;
            EXPECT_EQ(color->a, 1.0f);
        }
        EXPECT_GE(row.Ratio_1(), 1);
        EXPECT_GE(row.Ratio_2(), 1);
        EXPECT_EQ(row.Ratio_3() > 0, !row.Color_3().empty());
        EXPECT_LE(row.Ratio_1() + row.Ratio_2() + row.Ratio_3(), 10);
    }
}

TEST(ShippedStageTable, BonusRowsAndTheFirstGroupArePlainTwoColourLevels) {
    const auto& rows = Content().table.dataArray;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= 6 && !IsBonusRow(i)) continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Mode(), "");
        EXPECT_EQ(rows[i].Color_3(), "");
    }
}

TEST(ShippedStageTable, CollectionLevelsShowEachPictureOnce) {
    std::vector<int> orders;
    for (const auto& row : Content().table.dataArray) {
        SCOPED_TRACE(row.Index());
        if (row.Mode() != "ob") {
            EXPECT_EQ(row.Order(), 0);
            continue;
        }
        EXPECT_EQ(row.Color_3(), "");  // a third colour would send the row to another scene
        orders.push_back(row.Order());
    }
    std::sort(orders.begin(), orders.end());
    ASSERT_GE(orders.size(), 9u);
    ASSERT_LE(orders.size(), 12u);
    for (std::size_t k = 0; k < orders.size(); ++k) EXPECT_EQ(orders[k], static_cast<int>(k) + 1);
}

TEST(ShippedStageTable, EveryRowPlaysInAGameSceneAndEveryKindOfLevelOccurs) {
    const std::set<std::string> gameScenes{"Game", "Game_2", "Game_3", "Game_4", "Load"};
    std::set<std::string> seen;
    const auto& rows = Content().table.dataArray;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string scene = IsBonusRow(i) ? "Game_3" : StageSceneRule::SceneOfRow(rows[i]);
        EXPECT_TRUE(gameScenes.count(scene)) << i << ": " << scene;
        seen.insert(scene);
    }
    EXPECT_EQ(seen, gameScenes);
}

TEST(ShippedStageTable, EveryLevelClearsWhenPouredInItsRatioAtAnyFillLineOfEitherGlass) {
    for (const auto& s : Content().stage) {
        for (int capacity : GLASS_CAPACITY) {
            for (double share : FILL_LINE_SHARE) {
                int needed = static_cast<int>(std::ceil(capacity * share));
                EXPECT_TRUE(ClearableInRatio(s, capacity, needed))
                    << s.Name << " (" << s.FinalColor.ToHex() << ") in " << capacity << " drops from "
                    << needed;
            }
        }
    }
}

TEST(ShippedStageTable, NoLevelClearsWithOnlyOneOfTheTwoButtons) {
    const auto& stage = Content().stage;
    for (std::size_t i = 0; i < stage.size(); ++i) {
        const auto& s = stage[i];
        SCOPED_TRACE(i);
        // The third colour arrives on its own, anywhere from none to twice its share.
        double maxThird = s.HasThirdColor() ? 2 * ThirdShare(s) : 0;
        for (int step = 0; step <= 20; ++step) {
            double third = maxThird * step / 20;
            EXPECT_FALSE(ColourClears(GlassColour(s, 1 - third, 0, third), s.FinalColor)) << "first only";
            EXPECT_FALSE(ColourClears(GlassColour(s, 0, 1 - third, third), s.FinalColor)) << "second only";
        }
    }
}

TEST(ShippedStageTable, WhateverThirdColourArrivesTheButtonsCanStillReachTheTarget) {
    const auto& stage = Content().stage;
    for (std::size_t i = 0; i < stage.size(); ++i) {
        const auto& s = stage[i];
        if (!s.HasThirdColor()) continue;
        for (double factor : {0.0, 0.5, 1.0, 1.5, 2.0}) {
            double third = factor * ThirdShare(s);
            bool reachable = false;
            for (int step = 0; step <= 100 && !reachable; ++step) {
                double first = (1 - third) * step / 100;
                reachable = ColourClears(GlassColour(s, first, 1 - third - first, third), s.FinalColor);
            }
            EXPECT_TRUE(reachable) << i << " with " << factor << " times the third colour's share";
        }
    }
}

TEST(ShippedStageTable, BackgroundsAreLightAndStandApartFromTheTarget) {
    for (const auto& s : Content().stage) {
        const Color& bg = s.BackgroundColor;
        const Color& t = s.FinalColor;
        EXPECT_GE(std::min({bg.r, bg.g, bg.b}), 0.6f) << s.Name;
        float apart = std::max({std::fabs(bg.r - t.r), std::fabs(bg.g - t.g), std::fabs(bg.b - t.b)});
        EXPECT_GE(apart, 0.15f) << s.Name << " " << t.ToHex() << " on " << bg.ToHex();
    }
}
