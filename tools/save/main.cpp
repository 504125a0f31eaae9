/*
 * Turns the result of Run into the process exit status.
 */
#include <iostream>

#include "engine/log/Log.h"
#include "tools/save/SaveCommands.h"

int main(int argc, char** argv) {
    engine::Log::SetEchoDebug(false);
    // Skips argv[0], which Run does not expect.
    std::vector<std::string> args(argv + 1, argv + argc);
    return savetool::Run(args, std::cout, std::cerr);
}
