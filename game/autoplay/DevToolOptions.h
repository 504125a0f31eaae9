#pragma once
// The development flags of the game's executable, read from the arguments the engine left over:
//
//   --scene NAME [--level N]      play level index N (default 0) alone in game scene NAME ("Game",
//   --level N                     "Game_2", "Game_3", "Game_4", "Load"; without --scene, the scene
//                                 the level has in the normal sequence), with the development overlay
//   --autoplay                    let the automatic player play: the whole game from launch, or with
//                                 --scene / --level that one level
//   --autoplay-levels A-B         play each level index A … B alone (implies --autoplay)
//   --levels N                    how many levels the whole-game run plays (default 6)
//   --autoplay-seconds S          game seconds a level may take before it counts as failed (default 60)
//
// "--flag=value" works as well. Nothing here is read in a shipped build's normal start: without these
// flags the game starts as usual.
#include <string>
#include <vector>

#include "autoplay/LevelRange.h"

namespace engine {
struct AppOptions;
}

struct DevToolOptions {
    enum class Mode {
        Off,             // no development flag: the normal game
        PlayLevel,       // one level by hand, with the overlay
        AutoplayLevels,  // levels one by one, each alone in its scene
        AutoplayFlow,    // the whole game from launch through the screens
    };

    static constexpr int DEFAULT_FLOW_LEVELS = 6;
    static constexpr float DEFAULT_LEVEL_SECONDS = 60;

    Mode mode = Mode::Off;
    std::string scene;  // the scene forced by --scene; empty: each level's own
    LevelRange levels;  // the levels of PlayLevel and AutoplayLevels
    int flowLevels = DEFAULT_FLOW_LEVELS;
    float levelSeconds = DEFAULT_LEVEL_SECONDS;

    struct Parsed;
    // Reads the flags; every bad or conflicting one adds a line to the errors (the mode is then Off).
    static Parsed Parse(const engine::AppOptions& app);
};

struct DevToolOptions::Parsed {
    DevToolOptions options;
    std::vector<std::string> errors;
};
