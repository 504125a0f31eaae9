#pragma once
// The command line of the game's executable:
//   --headless            draw offscreen, no window (screenshots work with no display)
//   --fast                fixed 1/60 s frames as fast as the machine allows
//   --frames N            stop after N frames
//   --screenshot PATH     write the last frame (frame N with --frames) to a PNG
//   --frame-times         print the spread of the frames' times when the run ends
//   --seed N              seed for the game's random numbers (engine::Random)
//   --store PATH          the preference store file the game should use
//   --device-model TEXT   the device model the game sees (e.g. "iPad8,1" for tablet layouts)
//   --language CODE       the system language the game sees (en, ja, zh, zh-Hans, ...)
//   --screen WxH          game view size in pixels (default 540x960; sets the aspect too); a window
//                         too big for the desktop is shrunk, keeping the aspect
//   --help                print this list
// "--flag=value" works as well as "--flag value". Anything else is kept, in order, for the game.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    bool fast = false;
    bool help = false;
    bool frameTimes = false;
    int frames = 0;  // 0: run until closed
    std::string screenshot;
    std::optional<long long> seed;
    std::string store;
    std::string deviceModel;
    std::string language;
    int screenWidth = 540;
    int screenHeight = 960;
    bool screenGiven = false;
    std::vector<std::string> extra;  // unknown arguments, in order

    // The value after an extra flag ("--cheat 3" or "--cheat=3"); nothing when absent.
    std::optional<std::string> ExtraValue(const std::string& flag) const;
    bool HasExtraFlag(const std::string& flag) const;
};

struct ParsedArguments {
    AppOptions options;
    std::vector<std::string> errors;  // one line per bad argument
};

// Parses the arguments after the program's name.
ParsedArguments ParseArguments(const std::vector<std::string>& args);
std::string UsageText(const std::string& program);

}  // namespace engine
