#pragma once
// The bench's sections and what they share. Each section adds its figures (and detail lines) to the
// report; a section that cannot run here (a missing scene, no game executable) says why instead.
#include <string>
#include <vector>

#include "Report.h"

namespace bench {

struct BenchOptions {
    bool quick = false;             // fewer rounds: a smoke run, not figures to quote
    std::vector<std::string> only;  // section names to run; empty runs them all
    std::string gameExecutable;     // the built game, for the sections that start it as a child
    std::string resourceDir;        // the game's data assets, for the in-process sections
    std::string scratchDir;         // a fresh folder for the children's save files and pictures
    std::string profile;            // a workload to run alone under a profiler (see --help)
    bool split = false;             // with profile: print the engine's split of its step too

    bool Wants(const std::string& section) const;
    // Rounds of a side-by-side comparison: more in a full run, at least 3 for a median.
    int Rounds(int full) const { return quick ? 3 : full; }
};

// Runs options.profile's workload alone; false for an unknown one.
bool ProfileTarget(const BenchOptions& options);
// The physics workload for a profiler, KIND:DROPS:PHASE: ten worlds built and stepped as the
// figures step them. With options.split, one line of medians over the ten for bench/compare.sh.
bool ProfilePhysics(const std::string& workload, const BenchOptions& options);
bool ProfileLiquid(const BenchOptions& options);

void PhysicsFigures(Report& report, const BenchOptions& options);
void HeaviestFrameFigures(Report& report, const BenchOptions& options);
void RewardFrameFigures(Report& report, const BenchOptions& options);
void LiquidFigures(Report& report, const BenchOptions& options);
void StartupFigures(Report& report, const BenchOptions& options);
void FootprintFigures(Report& report, const BenchOptions& options);
void FastModeFigures(Report& report, const BenchOptions& options);

}  // namespace bench
