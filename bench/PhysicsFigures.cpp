// Figure 1: the game's physics layer against bare Box2D, side by side in this process. Each round
// builds the three worlds from the same layout in turn (rotating which goes first) and times only
// their steps; the figures are medians over rounds, and the ratios medians of each round's ratio,
// so a slow moment on a shared machine hits one round of all three rather than one world.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Bench.h"
#include "DropSolverWorld.h"
#include "PileWorld.h"
#include "scenes/LevelPhysics.h"

namespace bench {

std::unique_ptr<PileWorld> MakeBox2DPileWorld(const DropLayout& layout);
void PhysicsTuning(Report& report, const DropMaterial& material, const BenchOptions& options);

const char* KindName(PileWorldKind kind) {
    switch (kind) {
        case PileWorldKind::Engine:
            return "engine";
        case PileWorldKind::Defaults:
            return "box2d-defaults";
        case PileWorldKind::Matched:
            return "matched";
    }
    return "?";
}

std::unique_ptr<PileWorld> MakePileWorld(PileWorldKind kind, const DropLayout& layout) {
    switch (kind) {
        case PileWorldKind::Engine:
            return MakeEnginePileWorld(layout);
        case PileWorldKind::Defaults:
            return MakeBox2DPileWorld(layout);
        case PileWorldKind::Matched:
            return MakeDropSolverWorld(layout, LevelPhysics::DROP_SUBSTEPS, LevelPhysics::DROP_SWEEPS);
    }
    return nullptr;
}

namespace {

constexpr PileWorldKind KINDS[] = {PileWorldKind::Engine, PileWorldKind::Defaults, PileWorldKind::Matched};
constexpr int DROP_COUNTS[] = {300, 1000, 2000};
constexpr int GOAL_COUNT = 1000;
constexpr double SPEEDUP_OVER_DEFAULTS = 10;  // the engine at least 10× faster than Box2D's defaults
constexpr double OVERHEAD_OVER_MATCHED = 1.15;
constexpr double GOAL_MS_PER_STEP = 1;

// Steps run before the timed ones (the pile settles its first contacts; the fall leaves the grid)
// and steps timed, per phase.
struct Window {
    int warm;
    int timed;
};
Window WindowOf(DropPhase phase) {
    return phase == DropPhase::Pile ? Window{10, 40} : Window{5, 45};
}

const char* PhaseName(DropPhase phase) {
    return phase == DropPhase::Pile ? "pile" : "fall";
}

struct Run {
    double msPerStep = 0;
    double solveMsPerStep = -1;
    double awakeShare = 0;           // of the drops, averaged over the timed steps
    double contacts = 0;             // Box2D contacts after the last timed step
    PileWorld::Phases phases;        // per timed step
    engine::PhysicsStepSplit split;  // the engine's, ms per timed step
};

// The split's stretches, in the order a step runs them.
constexpr double engine::PhysicsStepSplit::*SPLIT_FIELDS[] = {
    &engine::PhysicsStepSplit::sync,       &engine::PhysicsStepSplit::box2d,
    &engine::PhysicsStepSplit::dropSolver, &engine::PhysicsStepSplit::drops,
    &engine::PhysicsStepSplit::writeBack,  &engine::PhysicsStepSplit::contacts,
    &engine::PhysicsStepSplit::events};
constexpr const char* SPLIT_NAMES[] = {
    "sync", "Box2D", "drop solver", "drops in and out", "pose write-back", "contacts", "events and handlers"};

Run Measure(PileWorldKind kind, const DropLayout& layout) {
    std::unique_ptr<PileWorld> world = MakePileWorld(kind, layout);
    Window window = WindowOf(layout.phase);
    for (int i = 0; i < window.warm; ++i) world->Step();
    world->ResetPhaseTotals();
    Run run;
    double total = 0, solve = 0;
    long awake = 0;
    for (int i = 0; i < window.timed; ++i) {
        Stopwatch watch;
        world->Step();
        total += watch.Milliseconds();
        solve += world->LastSolveMilliseconds();
        if (const engine::PhysicsStepSplit* split = world->LastSplit())
            for (auto field : SPLIT_FIELDS) run.split.*field += split->*field / 1000.0;
        awake += world->AwakeBodies();
    }
    run.msPerStep = total / window.timed;
    if (world->LastSolveMilliseconds() >= 0) run.solveMsPerStep = solve / window.timed;
    run.awakeShare = static_cast<double>(awake) / (static_cast<double>(window.timed) * layout.count);
    run.contacts = world->ContactCount();
    run.phases = world->PhaseTotals();
    for (auto field : SPLIT_FIELDS) run.split.*field /= window.timed;
    for (double* v : {&run.phases.collide, &run.phases.solve, &run.phases.solveInit, &run.phases.velocity,
                      &run.phases.position, &run.phases.broadphase, &run.phases.toi})
        *v /= window.timed;
    return run;
}

// A settled pile put away drop by drop: each drop's pairs are ended as it goes.
double PutAwayMs(const DropLayout& layout, int rounds) {
    std::vector<double> ms;
    for (int round = 0; round < rounds; ++round) {
        std::unique_ptr<PileWorld> world = MakeEnginePileWorld(layout);
        for (int i = 0; i < WindowOf(layout.phase).warm; ++i) world->Step();
        ms.push_back(world->PutAwayMilliseconds());
    }
    return Median(ms);
}

struct Series {
    std::vector<double> ms, solve, awake, contacts;
    std::vector<PileWorld::Phases> phases;
    std::vector<engine::PhysicsStepSplit> splits;
    double Ms() const { return Median(ms); }
};

struct Cell {
    std::map<PileWorldKind, Series> byKind;
    std::vector<double> overDefaults;  // engine ÷ defaults, per round
    std::vector<double> overMatched;   // engine ÷ matched, per round
};

Cell MeasureCell(const DropLayout& layout, int rounds) {
    Cell cell;
    for (int round = 0; round < rounds; ++round) {
        std::map<PileWorldKind, Run> runs;
        for (int k = 0; k < 3; ++k) {
            PileWorldKind kind = KINDS[(k + round) % 3];
            runs[kind] = Measure(kind, layout);
        }
        for (auto& [kind, run] : runs) {
            Series& s = cell.byKind[kind];
            s.ms.push_back(run.msPerStep);
            s.solve.push_back(run.solveMsPerStep);
            s.awake.push_back(run.awakeShare);
            s.contacts.push_back(run.contacts);
            s.phases.push_back(run.phases);
            s.splits.push_back(run.split);
        }
        double engine = runs[PileWorldKind::Engine].msPerStep;
        cell.overDefaults.push_back(engine / runs[PileWorldKind::Defaults].msPerStep);
        cell.overMatched.push_back(engine / runs[PileWorldKind::Matched].msPerStep);
    }
    return cell;
}

std::string Format(const char* pattern, double a) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

// Box2D's own split of a step, medians over the rounds, in ms per physics step.
std::string PhaseLine(const Series& s) {
    auto median = [&](double PileWorld::Phases::*field) {
        std::vector<double> v;
        for (const PileWorld::Phases& p : s.phases) v.push_back(p.*field);
        return Median(v);
    };
    double broad = median(&PileWorld::Phases::broadphase);
    double collide = median(&PileWorld::Phases::collide);
    // Box2D times the broad phase inside its solve.
    double solve = median(&PileWorld::Phases::solve);
    double toi = median(&PileWorld::Phases::toi);
    double velocity = median(&PileWorld::Phases::velocity);
    double position = median(&PileWorld::Phases::position);
    double init = median(&PileWorld::Phases::solveInit);
    char text[256];
    std::snprintf(text, sizeof text,
                  "collide %.2f, solve %.2f (set-up %.2f, velocity %.2f, position %.2f, broad phase %.2f,"
                  " islands and integration %.2f), continuous %.2f ms",
                  collide, solve, init, velocity, position, broad, solve - init - velocity - position - broad,
                  toi);
    return text;
}

// The engine's split of a step, medians over the rounds, and what of it the matched world does not do.
std::string SplitLine(const Series& s) {
    std::string line;
    double layer = 0;
    for (std::size_t i = 0; i < std::size(SPLIT_FIELDS); ++i) {
        std::vector<double> v;
        for (const engine::PhysicsStepSplit& split : s.splits) v.push_back(split.*SPLIT_FIELDS[i]);
        double ms = Median(v);
        if (SPLIT_FIELDS[i] != &engine::PhysicsStepSplit::dropSolver) layer += ms;
        line += std::string(i ? ", " : "") + SPLIT_NAMES[i] + Format(" %.3f", ms);
    }
    // Box2D counts as the layer's: the matched world does not step it, having nothing for it to move.
    return line + " ms; all but the drop solver" + Format(" %.3f", layer) + " ms";
}

}  // namespace

void PhysicsFigures(Report& report, const BenchOptions& options) {
    std::string source;
    DropMaterial material = GameDropMaterial(options.scratchDir, source);
    report.Detail("physics: drops of radius " + Format("%.3f", material.radius) + " (" + source +
                  "), in a glass " + Format("%.1f", 2 * GlassShape::INNER_HALF_WIDTH) +
                  " units wide with walls " + Format("%.1f", GlassShape::WALL) +
                  " thick; ms per 0.02 s step");
    report.Detail(
        "  phase drops |   engine  box2d-defaults        matched | engine/defaults engine/matched |"
        " engine solve share | awake (e/d/m) | contacts (e/d/m)");

    std::map<std::pair<DropPhase, int>, Cell> cells;
    for (DropPhase phase : {DropPhase::Pile, DropPhase::Fall}) {
        for (int count : DROP_COUNTS) {
            DropLayout layout;
            layout.phase = phase;
            layout.count = count;
            layout.material = material;
            // The largest count costs the most per round; it gets fewer. The figures are the goal
            // count's: it gets more, so that a slow moment of a shared host moves their medians less.
            int rounds = options.Rounds(count >= 2000 ? 3 : count == GOAL_COUNT ? 11 : 5);
            Cell cell = MeasureCell(layout, rounds);
            const Series& e = cell.byKind[PileWorldKind::Engine];
            const Series& d = cell.byKind[PileWorldKind::Defaults];
            const Series& m = cell.byKind[PileWorldKind::Matched];
            char line[320];
            std::snprintf(
                line, sizeof line,
                "  %-5s %5d | %8.3f %15.3f %14.3f | %15.3f %14.3f | %17.0f%% | %3.0f/%3.0f/%3.0f%% |"
                " %.0f/%.0f/%.0f",
                PhaseName(phase), count, e.Ms(), d.Ms(), m.Ms(), Median(cell.overDefaults),
                Median(cell.overMatched), 100 * Median(e.solve) / e.Ms(), 100 * Median(e.awake),
                100 * Median(d.awake), 100 * Median(m.awake), Median(e.contacts), Median(d.contacts),
                Median(m.contacts));
            report.Detail(line);
            if (count == GOAL_COUNT)
                report.Detail("        " + std::string(KindName(PileWorldKind::Defaults)) +
                              " inside Box2D: " + PhaseLine(cell.byKind[PileWorldKind::Defaults]));
            if (count == GOAL_COUNT) report.Detail("        engine's step: " + SplitLine(e));
            cells[{phase, count}] = std::move(cell);
        }
    }

    // How the cost grows with the count: the exponent k in cost ∝ drops^k between neighbours.
    for (DropPhase phase : {DropPhase::Pile, DropPhase::Fall}) {
        std::string line = std::string("  growth ") + PhaseName(phase) + " (cost ∝ drops^k):";
        for (PileWorldKind kind : KINDS) {
            line += std::string(" ") + KindName(kind);
            for (std::size_t i = 0; i + 1 < std::size(DROP_COUNTS); ++i) {
                double a = cells[{phase, DROP_COUNTS[i]}].byKind[kind].Ms();
                double b = cells[{phase, DROP_COUNTS[i + 1]}].byKind[kind].Ms();
                double k = std::log(b / a) / std::log(double(DROP_COUNTS[i + 1]) / DROP_COUNTS[i]);
                line += Format(" k=%.2f", k);
            }
        }
        report.Detail(line);
    }
    std::string putAway = "  a settled pile put away drop by drop, as a level's end returns its drops:";
    for (int count : DROP_COUNTS) {
        DropLayout layout;
        layout.count = count;
        layout.material = material;
        putAway +=
            " " + std::to_string(count) + " drops" + Format(" %.2f ms", PutAwayMs(layout, options.Rounds(5)));
    }
    report.Detail(putAway);

    for (DropPhase phase : {DropPhase::Pile, DropPhase::Fall}) {
        Cell& cell = cells[{phase, GOAL_COUNT}];
        std::string at = std::string("physics.") + PhaseName(phase) + ".1000";
        Figure speedup;
        speedup.name = at + " speed-up over box2d-defaults";
        speedup.value = 1 / Median(cell.overDefaults);
        speedup.target = SPEEDUP_OVER_DEFAULTS;
        speedup.unit = "x";
        speedup.atLeast = true;
        report.Add(speedup);

        Figure overhead;
        overhead.name = at + " engine time / matched";
        overhead.value = Median(cell.overMatched);
        overhead.target = OVERHEAD_OVER_MATCHED;
        overhead.unit = "x";
        report.Add(overhead);

        Figure step;
        step.name = at + " engine step";
        step.value = cell.byKind[PileWorldKind::Engine].Ms();
        step.target = GOAL_MS_PER_STEP;
        step.unit = "ms";
        step.kind = TargetKind::Goal;
        report.Add(step);
    }
    PhysicsTuning(report, material, options);
}

// The table's own measure of one count and phase, taken four times: each time the rounds the table
// takes, engine ÷ matched and the engine's split. Fifteen seconds where the whole section takes a
// minute, for weighing a change to the layer against its budget.
void ProfileCell(const DropLayout& layout) {
    std::vector<double> ratios;
    for (int time = 0; time < 4; ++time) {
        Cell cell = MeasureCell(layout, 5);
        const Series& engine = cell.byKind[PileWorldKind::Engine];
        ratios.push_back(Median(cell.overMatched));
        std::printf("engine / matched %.3f  (engine %.3f, matched %.3f ms)\n  engine's step: %s\n",
                    ratios.back(), engine.Ms(), cell.byKind[PileWorldKind::Matched].Ms(),
                    SplitLine(engine).c_str());
    }
    std::printf("median engine / matched %.3f\n", Median(ratios));
}

bool ProfilePhysics(const std::string& workload, const BenchOptions& options) {
    // KIND:DROPS:PHASE
    std::size_t a = workload.find(':'), b = workload.rfind(':');
    if (a == std::string::npos || b == a) return false;
    std::string kindName = workload.substr(0, a), phaseName = workload.substr(b + 1);
    DropLayout layout;
    // The engine's world with handlers that do nothing: what its layer costs without the game's work.
    if (kindName == "engine-idle") {
        layout.idleHandlers = true;
        kindName = KindName(PileWorldKind::Engine);
    }
    layout.count = std::atoi(workload.substr(a + 1, b - a - 1).c_str());
    bool away = phaseName == "away";  // a settled pile put away, as the last detail line does
    if (layout.count <= 0 || (phaseName != "pile" && phaseName != "fall" && !away)) return false;
    layout.phase = phaseName == "fall" ? DropPhase::Fall : DropPhase::Pile;
    std::string source;
    layout.material = GameDropMaterial(options.scratchDir, source);
    if (kindName == "cell") {
        ProfileCell(layout);
        return true;
    }
    if (away) {
        if (kindName != KindName(PileWorldKind::Engine)) return false;
        double ms = PutAwayMs(layout, 10);
        if (options.split) std::printf("put away %.4f ms\n", ms);
        return true;
    }
    for (PileWorldKind kind : KINDS) {
        if (kindName != KindName(kind)) continue;
        // Several worlds in a row, so the profile is mostly stepping rather than building.
        std::vector<double> step, layer, drops, events;
        for (int i = 0; i < 10; ++i) {
            Run run = Measure(kind, layout);
            step.push_back(run.msPerStep);
            layer.push_back(run.msPerStep - run.split.dropSolver);
            drops.push_back(run.split.drops);
            events.push_back(run.split.events);
        }
        if (options.split)
            std::printf("step %.4f layer %.4f drops %.4f events %.4f ms\n", Median(step), Median(layer),
                        Median(drops), Median(events));
        return true;
    }
    return false;
}

}  // namespace bench
