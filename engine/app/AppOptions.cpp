/*
 * Turns the command line into AppOptions and a list of error messages. ParseArguments walks the
 * arguments once, handling plain switches directly and flags with a value through a table of small
 * handlers, and it carries on after an error so that one run reports them all. What it does not
 * recognise goes to extra in its original order, where ExtraValue and HasExtraFlag look it up
 * later.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace engine {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars stops at the first character that does not fit, so ptr must have reached the end:
    // "12x" is refused. By then out already holds 12, so callers must go by the result, not by
    // out.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x" and "1x2x3" fail on their
// second half. Both sides must lie from 1 to 16384.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 &&
           h <= 16384;
}

}  // namespace

// The first match decides. "--name value" gives the next element whatever it looks like, "--name="
// gives an empty string, and a flag in last place with no value gives nullopt.
std::optional<std::string> AppOptions::ExtraValue(const std::string& flag) const {
    for (std::size_t i = 0; i < extra.size(); ++i) {
        if (extra[i] == flag) return i + 1 < extra.size() ? std::optional<std::string>(extra[i + 1]) : std::nullopt;
        // The "=" is part of the prefix so that "--level" does not match "--levels=3".
        if (extra[i].rfind(flag + "=", 0) == 0) return extra[i].substr(flag.size() + 1);
    }
    return std::nullopt;
}

// Also true for a flag in last place without a value, where ExtraValue returns nullopt.
bool AppOptions::HasExtraFlag(const std::string& flag) const {
    for (const auto& a : extra)
        if (a == flag || a.rfind(flag + "=", 0) == 0) return true;
    return false;
}

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments result;
    AppOptions& o = result.options;
    auto bad = [&](const std::string& flag, const std::string& value, const char* what) {
        result.errors.push_back(flag + ": " + what + " (got \"" + value + "\")");
    };
    // Flags that take a value, with what they do with it.
    const std::map<std::string, std::function<void(const std::string&, const std::string&)>> valued = {
        {"--frames", [&](const std::string& f, const std::string& v) {
             if (!ParseNumber(v, o.frames) || o.frames < 0) bad(f, v, "expected a frame count");
         }},
        {"--screenshot", [&](const std::string&, const std::string& v) { o.screenshot = v; }},
        {"--seed", [&](const std::string& f, const std::string& v) {
             // Parsed into a local first, so o.seed changes only when the whole text is a number.
             long long seed = 0;
             if (ParseNumber(v, seed)) o.seed = seed; else bad(f, v, "expected an integer");
         }},
        {"--store", [&](const std::string&, const std::string& v) { o.store = v; }},
        {"--device-model", [&](const std::string&, const std::string& v) { o.deviceModel = v; }},
        {"--language", [&](const std::string&, const std::string& v) { o.language = v; }},
        {"--screen", [&](const std::string& f, const std::string& v) {
             if (ParseSize(v, o.screenWidth, o.screenHeight)) o.screenGiven = true; else bad(f, v, "expected WIDTHxHEIGHT");
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string flag = arg, value;
        bool inlineValue = false;
        // Only arguments starting with "--" are split, and at the first "=", so "--store=a=b"
        // keeps "a=b" as its value and "a=b" alone stays whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            flag = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--fast") {
            o.fast = true;
        } else if (flag == "--frame-times") {
            o.frameTimes = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (auto it = valued.find(flag); it != valued.end()) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    result.errors.push_back(flag + ": missing value");
                    continue;
                }
                // Steps over the value so the loop does not read it as an argument of its own. It
                // is taken even when it looks like a flag: in "--frames --fast" the frame count is
                // "--fast", which is then reported as an error.
                value = args[++i];
            }
            it->second(flag, value);
        } else {
            // Stores the argument unsplit, since ExtraValue and HasExtraFlag look for the
            // "--name=" form themselves.
            o.extra.push_back(arg);
        }
    }
    return result;
}

std::string UsageText(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless            draw offscreen, without a window\n"
           "  --fast                fixed 1/60 s frames, as fast as possible\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot PATH     save the last frame as a PNG\n"
           "  --frame-times         print how long the frames took when the run ends\n"
           "  --seed N              seed for random numbers\n"
           "  --store PATH          preference store file\n"
           "  --device-model TEXT   device model seen by the game\n"
           "  --language CODE       system language seen by the game (en, ja, zh, ...)\n"
           "  --screen WxH          game view size in pixels (default 540x960)\n"
           "  --help                show this help\n";
}

}  // namespace engine
