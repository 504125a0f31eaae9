/*
 * Pins down how command-line text becomes the settings of the development tools. Arguments pass
 * through the engine's own parser first, and the tool parser reads the options that come out, so
 * both "--level 40" and "--level=40" are covered. A bad range yields no value, while a bad or
 * conflicting flag yields an error and leaves the mode Off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/DevToolOptions.h"
#include "autoplay/LevelRange.h"
#include "engine/app/AppOptions.h"

namespace {

DevToolOptions::Parsed Parse(const std::vector<std::string>& args) {
    return DevToolOptions::Parse(engine::ParseArguments(args).options);
}

}  // namespace

TEST(LevelRange, AcceptsOneIndexOrAnOrderedPairWithinTheTable) {
    struct Case {
        const char* text;
        bool ok;
        LevelRange range;
    };
    // Both ends are inclusive and 341 is the last index allowed, so "0-341" passes and "0-342"
    // does not. A single "12" becomes the range 12 to 12. Signs, spaces and a third number are
    // refused, not skipped over.
    for (const Case& c :
         {Case{"0-341", true, {0, 341}}, Case{"12", true, {12, 12}}, Case{"7-7", true, {7, 7}},
          Case{"5-2", false, {}}, Case{"0-342", false, {}}, Case{"-3", false, {}}, Case{"1-2-3", false, {}},
          Case{"a-b", false, {}}, Case{"", false, {}}, Case{" 1-2", false, {}}, Case{"+1", false, {}}}) {
        auto parsed = LevelRange::Parse(c.text, 341);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        // The range is read only when one was parsed and one was expected; a wrong acceptance has
        // already been reported above.
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.range) << c.text;
        }
    }
}

TEST(DevToolOptions, FlagsChooseTheModeAndBadOrConflictingOnesAreReported) {
    using Mode = DevToolOptions::Mode;
    struct Case {
        std::vector<std::string> args;
        Mode mode;
        int errors;
    };
    // Flags that are not the tools' own, such as --seed, neither choose a mode nor count as
    // errors. The error count is exact, so --levels 3 with --level 4 must be reported once, not
    // once per flag.
    const Case cases[] = {
        {{}, Mode::Off, 0},
        {{"--seed", "3", "--ads", "instant"}, Mode::Off, 0},
        {{"--scene", "Game_2", "--level", "40"}, Mode::PlayLevel, 0},
        {{"--level=40"}, Mode::PlayLevel, 0},
        {{"--autoplay", "--scene", "Load", "--level", "40"}, Mode::AutoplayLevels, 0},
        {{"--autoplay", "--autoplay-levels", "0-341"}, Mode::AutoplayLevels, 0},
        {{"--autoplay-levels", "3-9"}, Mode::AutoplayLevels, 0},
        {{"--autoplay"}, Mode::AutoplayFlow, 0},
        {{"--autoplay", "--levels", "12"}, Mode::AutoplayFlow, 0},
        {{"--scene", "Splash"}, Mode::Off, 1},
        {{"--level", "342"}, Mode::Off, 1},
        {{"--scene"}, Mode::Off, 1},
        {{"--autoplay", "--autoplay-levels", "9-3"}, Mode::Off, 1},
        {{"--autoplay", "--levels", "0"}, Mode::Off, 1},
        {{"--autoplay", "--levels", "3", "--level", "4"}, Mode::Off, 1},
        {{"--autoplay-levels", "1-2", "--level", "4"}, Mode::Off, 1},
        {{"--autoplay", "--autoplay-seconds", "-5"}, Mode::Off, 1},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        DevToolOptions::Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.options.mode, c.mode) << shown;
        EXPECT_EQ(static_cast<int>(parsed.errors.size()), c.errors) << shown;
    }

    // The table above looks at the mode and the error count alone, so the parsed values are
    // checked here, with both spellings of a flag mixed in one command line.
    DevToolOptions o =
        Parse({"--autoplay", "--autoplay-levels=10-20", "--scene", "Game_3", "--autoplay-seconds", "90"})
            .options;
    EXPECT_EQ(o.levels, (LevelRange{10, 20}));
    EXPECT_EQ(o.scene, "Game_3");
    EXPECT_FLOAT_EQ(o.levelSeconds, 90);
}
