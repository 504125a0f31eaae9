/*
 * Checks how command line arguments become AppOptions. One test passes a long mixed line and
 * compares the options field by field, then parses an empty line for the defaults. The other runs
 * a table of bad lines and expects a single error for each.
 */
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"

using engine::AppOptions;
using engine::ParseArguments;
using Args = std::vector<std::string>;

TEST(AppOptions, EveryFlagIsReadInEitherFormAndUnknownOnesAreKeptForTheGame) {
    // Mixes "--flag value" with "--flag=value". The "-7" must be taken as the seed's value
    // although it starts with a dash.
    auto parsed =
        ParseArguments({"--headless", "--fast", "--frames", "120", "--screenshot=out/shot.png", "--seed",
                        "-7", "--store", "save.json", "--device-model=iPad8,1", "--language", "zh-Hans",
                        "--screen", "768x1024", "--frame-times", "--cheat", "3", "--god-mode"});
    ASSERT_TRUE(parsed.errors.empty());
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fast);
    EXPECT_FALSE(o.help);
    EXPECT_TRUE(o.frameTimes);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "out/shot.png");
    EXPECT_EQ(o.seed, -7);
    EXPECT_EQ(o.store, "save.json");
    EXPECT_EQ(o.deviceModel, "iPad8,1");
    EXPECT_EQ(o.language, "zh-Hans");
    EXPECT_EQ(o.screenWidth, 768);
    EXPECT_EQ(o.screenHeight, 1024);
    // Unknown arguments keep their order, and "3" stays behind "--cheat" so that ExtraValue can
    // find it.
    EXPECT_EQ(o.extra, (Args{"--cheat", "3", "--god-mode"}));
    EXPECT_EQ(o.ExtraValue("--cheat"), "3");
    EXPECT_TRUE(o.HasExtraFlag("--god-mode"));
    EXPECT_FALSE(o.ExtraValue("--missing").has_value());

    AppOptions defaults = ParseArguments({}).options;
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_EQ(defaults.screenWidth, 540);
    EXPECT_EQ(defaults.screenHeight, 960);
    EXPECT_FALSE(defaults.seed.has_value());
}

TEST(AppOptions, BadValuesAreReportedOneLineEach) {
    struct Case {
        Args args;
        const char* mentions;
    };
    // The last case ends right after the flag, so there is no value to read.
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--screen", "1080"}, "--screen"},
        {{"--screen=0x100"}, "--screen"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--screenshot"}, "missing value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        auto parsed = ParseArguments(c.args);
        // Stops the test before errors[0] is read from an empty list.
        ASSERT_EQ(parsed.errors.size(), 1u);
        EXPECT_NE(parsed.errors[0].find(c.mentions), std::string::npos) << parsed.errors[0];
    }
}
