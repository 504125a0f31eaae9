/*
 * Turns the arguments left over by the engine into one set of options and a list of error lines.
 * Parse first fetches the text of the flags that take a value, then checks and stores them one by
 * one, so a single run can report several mistakes. The mode comes last, from which flags were
 * given, and an error forces it to Off, so a caller that looks only at the mode still does nothing
 * on bad input.
 */
#include "autoplay/DevToolOptions.h"

#include <charconv>
#include <optional>

#include "autoplay/SoloLevel.h"
#include "engine/app/AppOptions.h"
#include "stages/MasterController.h"

namespace {

constexpr int LAST_LEVEL = MasterController::STAGE_COUNT - 1;

// The flag's value, or an error line when the flag is given without one.
std::optional<std::string> ValueOf(const engine::AppOptions& app, const std::string& flag,
                                   std::vector<std::string>& errors) {
    if (!app.HasExtraFlag(flag)) return std::nullopt;
    std::optional<std::string> value = app.ExtraValue(flag);
    if (!value || value->empty()) errors.push_back(flag + ": missing value");
    // A flag without a value yields nothing, just like an absent one; only the error line added
    // above tells them apart.
    return value && !value->empty() ? value : std::nullopt;
}

// The whole text must be a number: "12x" stops at the x, before the end, and is refused, as are an
// empty text and a value too large for T.
template <typename T>
std::optional<T> Number(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void Bad(std::vector<std::string>& errors, const std::string& flag, const std::string& what,
         const std::string& value) {
    errors.push_back(flag + ": " + what + " (got \"" + value + "\")");
}

}  // namespace

DevToolOptions::Parsed DevToolOptions::Parse(const engine::AppOptions& app) {
    Parsed result;
    DevToolOptions& o = result.options;
    std::vector<std::string>& errors = result.errors;
    const std::string lastLevel = std::to_string(LAST_LEVEL);

    bool autoplay = app.HasExtraFlag("--autoplay");
    std::optional<std::string> scene = ValueOf(app, "--scene", errors);
    std::optional<std::string> level = ValueOf(app, "--level", errors);
    std::optional<std::string> range = ValueOf(app, "--autoplay-levels", errors);
    std::optional<std::string> flowLevels = ValueOf(app, "--levels", errors);
    std::optional<std::string> seconds = ValueOf(app, "--autoplay-seconds", errors);

    if (scene) {
        if (SoloLevel::IsGameScene(*scene))
            o.scene = *scene;
        else
            Bad(errors, "--scene", "expected Game, Game_2, Game_3, Game_4 or Load", *scene);
    }
    if (level) {
        // A single level becomes a range with equal ends: "--level 3" stores 3 to 3.
        std::optional<int> n = Number<int>(*level);
        if (n && *n >= 0 && *n <= LAST_LEVEL)
            o.levels = {*n, *n};
        else
            Bad(errors, "--level", "expected a level index 0-" + lastLevel, *level);
    }
    if (range) {
        if (std::optional<LevelRange> parsed = LevelRange::Parse(*range, LAST_LEVEL))
            o.levels = *parsed;
        else
            Bad(errors, "--autoplay-levels", "expected A-B with 0 <= A <= B <= " + lastLevel, *range);
        if (level) errors.push_back("--autoplay-levels: give either it or --level");
    }
    if (flowLevels) {
        std::optional<int> n = Number<int>(*flowLevels);
        if (n && *n > 0)
            o.flowLevels = *n;
        else
            Bad(errors, "--levels", "expected a positive number of levels", *flowLevels);
        if (scene || level || range)
            errors.push_back(
                "--levels: counts the whole-game run; it goes without --scene, --level and "
                "--autoplay-levels");
    }
    if (seconds) {
        std::optional<float> s = Number<float>(*seconds);
        // The text "nan" parses as a float but fails this comparison, so it is reported too.
        if (s && *s > 0)
            o.levelSeconds = *s;
        else
            Bad(errors, "--autoplay-seconds", "expected a positive number of seconds", *seconds);
    }

    // The order matters: "--level 3 --autoplay" stops at the first case, "--level 3" alone at the
    // second, and "--autoplay" or "--levels 10" alone reaches the third. "--autoplay-seconds" by
    // itself leaves the mode Off.
    if (range || ((scene || level) && autoplay))
        o.mode = Mode::AutoplayLevels;
    else if (scene || level)
        o.mode = Mode::PlayLevel;
    else if (autoplay || flowLevels)
        o.mode = Mode::AutoplayFlow;
    if (!errors.empty()) o.mode = Mode::Off;
    return result;
}
