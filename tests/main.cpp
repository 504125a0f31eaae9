#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"

int main(int argc, char** argv) {
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Tests run in parallel processes: each gets its own default store and data folder, so none
    // reads or writes another's (or the player's) save.
    std::string own = (std::filesystem::temp_directory_path() / ("huefall-test-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(own);
    setenv("HUEFALL_STORE", (own + "/prefs.json").c_str(), 1);
    setenv("XDG_DATA_HOME", own.c_str(), 1);
    engine::Log::SetEchoDebug(false);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(own, ec);
    return result;
}
