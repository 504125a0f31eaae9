// Weighing the physics settings: the engine's world at 1,000 drops under other iterations, substeps
// and scales than the game's, each timed piled and falling (medians of interleaved rounds) and judged
// by how well the pile keeps its shape after two seconds: how far it sank below its packed height,
// and how deep the deepest pair of drops went into each other. Cheaper settings that squash the pile
// are no bargain; the table says which are. Its last lines are not the engine but a sketch of a
// solver for the drops alone (DropSketchWorld.h), judged the same way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bench.h"
#include "DropSketchWorld.h"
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
    return {std::move(name), [settings](const DropLayout& layout) { return MakeEnginePileWorld(layout, settings); }};
}

// Not the engine: the sketch of a solver for the drops alone, to weigh that route (DropSketchWorld.h).
Candidate Sketch(int substeps, int iterations) {
    char name[64];
    std::snprintf(name, sizeof name, "sketch: %d substeps, %d sweeps", substeps, iterations);
    return {name, [=](const DropLayout& layout) { return MakeDropSketchWorld(layout, substeps, iterations); }};
}

engine::PhysicsSettings With(int substeps, int velocity, int position, float scale = 10) {
    engine::PhysicsSettings s;
    s.substeps = substeps;
    s.velocityIterations = velocity;
    s.positionIterations = position;
    s.unitsToMetres = scale;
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
        grid[key(static_cast<int>(std::floor(now[i].x / cell)), static_cast<int>(std::floor(now[i].y / cell)))].push_back(i);
    float deepest = 0;
    for (int i = 0; i < static_cast<int>(now.size()); ++i) {
        int cx = static_cast<int>(std::floor(now[i].x / cell)), cy = static_cast<int>(std::floor(now[i].y / cell));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                auto it = grid.find(key(cx + dx, cy + dy));
                if (it == grid.end()) continue;
                for (int j : it->second)
                    if (j > i) deepest = std::max(deepest, 2 * radius - engine::Vec2::Distance(now[i], now[j]));
            }
    }
    shape.overlap = deepest / radius;
    return shape;
}

std::string GameName() {
    char name[64];
    std::snprintf(name, sizeof name, "game: %d substeps, %d/%d", LevelPhysics::SUBSTEPS,
                  LevelPhysics::VELOCITY_ITERATIONS, LevelPhysics::POSITION_ITERATIONS);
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
        Engine(GameName(),
               With(LevelPhysics::SUBSTEPS, LevelPhysics::VELOCITY_ITERATIONS, LevelPhysics::POSITION_ITERATIONS)),
        Engine("2 substeps, 3/1", With(2, 3, 1)),
        Engine("2 substeps, 5/2", With(2, 5, 2)),
        Engine("2 substeps, 5/2, scale 5", With(2, 5, 2, 5)),
        Engine("2 substeps, 3/1, scale 5", With(2, 3, 1, 5)),
        Engine("2 substeps, 5/2, scale 3", With(2, 5, 2, 3)),
        Engine("3 substeps, 4/2", With(3, 4, 2)),
        Engine("3 substeps, 4/2, scale 5", With(3, 4, 2, 5)),
        Engine("1 substep, 8/3 (Box2D's)", With(1, 8, 3)),
        // Neither kind of iteration makes up for the second substep: see bench/README.md.
        Engine("1 substep, 8/10", With(1, 8, 10)),
        Engine("1 substep, 30/3", With(1, 30, 3)),
        // The cheapest steps found, whatever they do to the pile: no setting of Box2D 2.4 comes near
        // 10x its defaults at 1,000 drops (see bench/README.md).
        Engine("1 substep, 4/1, scale 20", With(1, 4, 1, 20)),
        Engine("1 substep, 4/1, scale 40", With(1, 4, 1, 40)),
        // Past Box2D: a solver for the drops alone, sketched.
        Sketch(8, 2),
        Sketch(8, 4),
        Sketch(12, 2),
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
    report.Detail("physics settings weighed (engine, then a sketch; 1,000 drops): ms per step piled and falling,"
                  " relative to the game's; pile after 2 s: sunk below its packed height, deepest overlap of two drops");
    double pileBase = Median(pileMs[0]), fallBase = Median(fallMs[0]);
    for (int c = 0; c < count; ++c) {
        char line[240];
        double pileMsC = Median(pileMs[c]), fallMsC = Median(fallMs[c]);
        std::snprintf(line, sizeof line,
                      "  %-28s pile %5.2f ms x%.2f  fall %5.2f ms x%.2f  %5d contacts   sunk %4.1f%%"
                      "   overlap %3.0f%% of a radius",
                      candidates[c].name.c_str(), pileMsC, pileMsC / pileBase, fallMsC, fallMsC / fallBase,
                      shapes[c].contacts, 100 * shapes[c].sink, 100 * shapes[c].overlap);
        report.Detail(line);
    }
}

}  // namespace bench
