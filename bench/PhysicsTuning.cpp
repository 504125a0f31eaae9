// Weighing the physics settings: the engine's world at 1,000 drops under other iterations, substeps
// and scales than the game's, each timed piled and falling (medians of interleaved rounds) and judged
// by how well the pile keeps its shape after two seconds: how far it sank below its packed height,
// and how deep the deepest pair of drops went into each other. Cheaper settings that squash the pile
// are no bargain; the table says which are. Its last lines are not the engine's layer but its solver
// for drops on its own (DropSolverWorld.h), judged the same way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bench.h"
#include "DropSolverWorld.h"
#include "PileWorld.h"
#include "scenes/LevelPhysics.h"

namespace bench {
namespace {

constexpr int DROPS = 1000;
constexpr int WARM_STEPS = 10;
constexpr int TIMED_STEPS = 40;
constexpr int SETTLE_STEPS = 100;  // two seconds of game time before the pile is judged

constexpr int FALL_WARM_STEPS = 5;
constexpr int FALL_TIMED_STEPS = 45;

struct Candidate {
    std::string name;
    std::function<std::unique_ptr<PileWorld>(const DropLayout&)> make;
};

Candidate Engine(std::string name, const engine::PhysicsSettings& settings) {
    return {std::move(name),
            [settings](const DropLayout& layout) { return MakeEnginePileWorld(layout, settings); }};
}

// The engine's drop solver on its own, without the engine's layer (DropSolverWorld.h).
Candidate Solver(int substeps, int sweeps) {
    char name[64];
    std::snprintf(name, sizeof name, "drop solver alone: %d substeps, %d", substeps, sweeps);
    return {name, [=](const DropLayout& layout) { return MakeDropSolverWorld(layout, substeps, sweeps); }};
}

// Drops left to Box2D with these settings.
engine::PhysicsSettings With(int substeps, int velocity, int position, float scale = 10) {
    engine::PhysicsSettings s;
    s.substeps = substeps;
    s.velocityIterations = velocity;
    s.positionIterations = position;
    s.unitsToMetres = scale;
    s.dropLayers = 0;
    return s;
}

// Drops in the drop solver with these settings, the rest as the levels set it.
engine::PhysicsSettings Drops(int substeps, int sweeps) {
    engine::PhysicsSettings s =
        With(LevelPhysics::SUBSTEPS, LevelPhysics::VELOCITY_ITERATIONS, LevelPhysics::POSITION_ITERATIONS);
    s.dropLayers = engine::PhysicsWorld::ALL_LAYERS;  // stands for the levels' drop layers
    s.dropSubsteps = substeps;
    s.dropSweeps = sweeps;
    return s;
}

struct Shape {
    double sink = 0;     // mean height lost, as a share of the packed mean height
    double overlap = 0;  // deepest overlap of two drops, as a share of a radius
    int contacts = 0;    // Box2D contacts in the timed steps' last
};

Shape Judge(const std::vector<engine::Vec2>& start, const std::vector<engine::Vec2>& now, float radius) {
    Shape shape;
    double before = 0, after = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        before += start[i].y;
        after += now[i].y;
    }
    shape.sink = before > 0 ? 1 - after / before : 0;
    // Neighbours through a grid of cells one diameter wide.
    const float cell = 2 * radius;
    auto key = [&](int x, int y) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(y); };
    std::unordered_map<long long, std::vector<int>> grid;
    for (int i = 0; i < static_cast<int>(now.size()); ++i)
        grid[key(static_cast<int>(std::floor(now[i].x / cell)),
                 static_cast<int>(std::floor(now[i].y / cell)))]
            .push_back(i);
    float deepest = 0;
    for (int i = 0; i < static_cast<int>(now.size()); ++i) {
        int cx = static_cast<int>(std::floor(now[i].x / cell)),
            cy = static_cast<int>(std::floor(now[i].y / cell));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                auto it = grid.find(key(cx + dx, cy + dy));
                if (it == grid.end()) continue;
                for (int j : it->second)
                    if (j > i)
                        deepest = std::max(deepest, 2 * radius - engine::Vec2::Distance(now[i], now[j]));
            }
    }
    shape.overlap = deepest / radius;
    return shape;
}

std::string GameName() {
    char name[64];
    std::snprintf(name, sizeof name, "game: drops %d substeps, %d sweeps", LevelPhysics::DROP_SUBSTEPS,
                  LevelPhysics::DROP_SWEEPS);
    return name;
}

double MsPerStep(PileWorld& world, int warm, int timed) {
    for (int i = 0; i < warm; ++i) world.Step();
    Stopwatch watch;
    for (int i = 0; i < timed; ++i) world.Step();
    return watch.Milliseconds() / timed;
}

}  // namespace

void PhysicsTuning(Report& report, const DropMaterial& material, const BenchOptions& options) {
    const Candidate candidates[] = {
        Engine(GameName(), Drops(LevelPhysics::DROP_SUBSTEPS, LevelPhysics::DROP_SWEEPS)),
        Engine("drops 3 substeps, 2 sweeps", Drops(3, 2)),
        Engine("drops 2 substeps, 3 sweeps", Drops(2, 3)),
        Engine("drops 1 substep, 4 sweeps", Drops(1, 4)),
        // The drops left to Box2D, as before the drop solver: its levels' settings, Box2D's own
        // iterations in one substep, and the cheapest step found in a sweep of substeps (1, 2),
        // iterations (1/1 to 4/1) and scales (x5 to x40), whatever it does to the pile.
        Engine("Box2D drops: 2 substeps, 4/1", With(2, 4, 1)),
        Engine("Box2D drops: 1 substep, 8/3", With(1, 8, 3)),
        Engine("Box2D drops: 1 substep, 4/1, x40", With(1, 4, 1, 40)),
        // The drop solver alone, with no engine layer around it.
        Solver(LevelPhysics::DROP_SUBSTEPS, LevelPhysics::DROP_SWEEPS),
    };
    DropLayout pile;
    pile.count = DROPS;
    pile.material = material;
    DropLayout fall = pile;
    fall.phase = DropPhase::Fall;
    const std::vector<engine::Vec2> start = pile.Positions();
    const int count = static_cast<int>(std::size(candidates));
    std::vector<std::vector<double>> pileMs(count), fallMs(count);
    std::vector<Shape> shapes(count);
    const int rounds = options.Rounds(3);
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < count; ++k) {
            int c = (k + round) % count;
            auto falling = candidates[c].make(fall);
            fallMs[c].push_back(MsPerStep(*falling, FALL_WARM_STEPS, FALL_TIMED_STEPS));
            falling.reset();
            auto world = candidates[c].make(pile);
            pileMs[c].push_back(MsPerStep(*world, WARM_STEPS, TIMED_STEPS));
            if (round > 0) continue;
            int contacts = world->ContactCount();
            for (int i = WARM_STEPS + TIMED_STEPS; i < SETTLE_STEPS; ++i) world->Step();
            shapes[c] = Judge(start, world->DropPositions(), material.radius);
            shapes[c].contacts = contacts;
        }
    }
    report.Detail(
        "physics settings weighed (engine, then its drop solver alone; 1,000 drops): ms per step piled and "
        "falling,"
        " relative to the game's; pile after 2 s: sunk below its packed height, deepest overlap of two "
        "drops");
    double pileBase = Median(pileMs[0]), fallBase = Median(fallMs[0]);
    for (int c = 0; c < count; ++c) {
        char line[240];
        double pileMsC = Median(pileMs[c]), fallMsC = Median(fallMs[c]);
        std::snprintf(line, sizeof line,
                      "  %-34s pile %5.2f ms x%.2f  fall %5.2f ms x%.2f  %5d contacts   sunk %4.1f%%"
                      "   overlap %3.0f%% of a radius",
                      candidates[c].name.c_str(), pileMsC, pileMsC / pileBase, fallMsC, fallMsC / fallBase,
                      shapes[c].contacts, 100 * shapes[c].sink, 100 * shapes[c].overlap);
        report.Detail(line);
    }
}

}  // namespace bench
