// huefall-bench: the game's performance figures, one line each, as ratios against a budget or
// against a peer run in the same process. See README.md beside this file for what each figure
// measures and how to read it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "Bench.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

// The names --only accepts. Each has its own Wants test in main, so a new section needs an entry
// here and a test there.
constexpr const char* SECTIONS[] = {"physics", "frame", "liquid", "startup", "footprint", "fast"};

void Usage() {
    std::cout << "usage: huefall-bench [--quick] [--only SECTION[,SECTION...]] [--game PATH]\n"
                 "  --quick   three rounds per comparison: a smoke run, not figures to quote\n"
                 "  --only    sections: physics, frame, liquid, startup, footprint, fast\n"
                 "  --game    the game executable for start-up, memory and fast-mode figures\n"
                 "            (default: app/huefall in the same build folder)\n"
                 "  --profile WHAT  runs one workload for a profiler and prints nothing else:\n"
                 "            physics:KIND:DROPS:PHASE (KIND engine, box2d-defaults, matched, or\n"
                 "            engine-idle: the engine with handlers that do nothing; PHASE pile or\n"
                 "            fall), frame, reward, liquid; physics:cell:DROPS:PHASE instead prints the\n"
                 "            table's engine / matched for that count and phase, four times over;\n"
                 "            physics:engine:DROPS:away puts a settled pile away drop by drop\n"
                 "  --split   with a physics --profile: print one line of medians over its worlds,\n"
                 "            the step, all but the drop solver, drops in and out, events (ms)\n";
}

// Relies on Linux's /proc, where this link points at the running binary. A failed read gives an
// empty path, which DefaultGame turns into an empty string.
std::filesystem::path SelfPath() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

// The game as the same build made it: <build>/app/huefall beside <build>/bench/huefall-bench.
std::string DefaultGame() {
    std::filesystem::path self = SelfPath();
    if (self.empty()) return {};
    // The first parent is the bench folder, the second the build folder: /b/bench/huefall-bench
    // leads to /b/app/huefall.
    std::filesystem::path game = self.parent_path().parent_path() / "app" / "huefall";
    return std::filesystem::exists(game) ? game.string() : std::string();
}

std::string MakeScratch() {
    // mkdtemp overwrites the six X's in this buffer with the name it chose, so the pattern has to
    // be a writable string and afterwards names the new directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "huefall-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path().string();
    return pattern;
}

}  // namespace

namespace bench {

// Names must match whole. With no --only the list is empty and every section is wanted.
bool BenchOptions::Wants(const std::string& section) const {
    if (only.empty()) return true;
    for (const std::string& s : only)
        if (s == section) return true;
    return false;
}

}  // namespace bench

// Checks the arguments, fills in the paths the figures need, then runs either one profile workload
// or the wanted sections. The exit status is 0 when no measured budget was missed, 1 when one was,
// and 2 when an argument, section or workload is refused.
int main(int argc, char** argv) {
    bench::BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--quick") {
            options.quick = true;
        } else if (arg == "--only" && i + 1 < argc) {
            std::string list = argv[++i];
            // For "a,b" the pieces start at 0 and 2, then start becomes 4, past the size of 3, and
            // the loop ends. The <= keeps an empty last piece: "a," gives "a" and "", and the
            // check below refuses the empty one as an unknown section.
            for (std::size_t start = 0; start <= list.size();) {
                std::size_t comma = list.find(',', start);
                if (comma == std::string::npos) comma = list.size();
                options.only.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (arg == "--game" && i + 1 < argc) {
            options.gameExecutable = argv[++i];
        } else if (arg == "--profile" && i + 1 < argc) {
            options.profile = argv[++i];
        } else if (arg == "--split") {
            options.split = true;
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            // A flag that takes a value also lands here when it is the last argument, because its
            // i + 1 < argc test fails.
            std::cerr << "huefall-bench: unknown argument " << arg << "\n";
            Usage();
            return 2;
        }
    }
    for (const std::string& s : options.only) {
        bool known = false;
        for (const char* name : SECTIONS) known = known || s == name;
        if (!known) {
            std::cerr << "huefall-bench: unknown section " << s << "\n";
            return 2;
        }
    }
    if (options.gameExecutable.empty()) options.gameExecutable = DefaultGame();
    options.resourceDir = engine::Resources::Root();
    // Made only after the arguments have passed, so the returns above leave no directory behind.
    options.scratchDir = MakeScratch();
    // The in-process scenes run with the game's allocator and log like the game does; the figures
    // are what this prints.
    engine::Application::TuneAllocator();
    engine::Log::SetEchoAll(false);

    // A profile run ends inside this block, so --only has no effect on it beyond having its names
    // checked, and the scratch directory has to be removed here as well as at the end.
    if (!options.profile.empty()) {
        bool known = bench::ProfileTarget(options);
        std::error_code ec;
        std::filesystem::remove_all(options.scratchDir, ec);
        if (!known) std::cerr << "huefall-bench: unknown workload " << options.profile << "\n";
        return known ? 0 : 2;
    }

    bench::Report report;
    // Started before the first section so the closing line covers them all; its cast drops the
    // fraction, 95.8 seconds reading as 95.
    bench::Stopwatch total;
    if (options.Wants("physics")) bench::PhysicsFigures(report, options);
    if (options.Wants("frame")) {
        bench::HeaviestFrameFigures(report, options);
        bench::RewardFrameFigures(report, options);
    }
    if (options.Wants("liquid")) bench::LiquidFigures(report, options);
    if (options.Wants("startup")) bench::StartupFigures(report, options);
    if (options.Wants("footprint")) bench::FootprintFigures(report, options);
    if (options.Wants("fast")) bench::FastModeFigures(report, options);
    report.Detail("bench: " + std::to_string(static_cast<int>(total.Milliseconds() / 1000)) + " s" +
                  (options.quick ? " (quick: three rounds per comparison)" : ""));
    int missed = report.Print();
    std::error_code ec;
    // With an error_code a failed removal is not thrown, so it cannot change the exit status.
    std::filesystem::remove_all(options.scratchDir, ec);
    // A missed goal, a Fixed figure over its target or a figure listed as not measured still ends
    // in 0, since Print counts none of them.
    return missed > 0 ? 1 : 0;
}
