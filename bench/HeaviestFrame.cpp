// Figure 2: the heaviest moment of play, in this process on one core. The main scene with its
// screens and the level scene "Game_4" on top, set up as a fresh attempt at a level with the
// automatic pipe, both release buttons held from the start: the containers empty into the glass,
// the pipe pours its bursts, and the glass overflows. The world is started as the game's start-up
// starts it (the same subsystems and permanent managers), on the headless software renderer at
// 1080 × 1920, and every frame is a whole frame: input, update, physics, liquid, UI and drawing.
//
// Every frame from the level's start is drawn and timed until the attempt fails by overflow; the
// figure is taken over the frames with the most drop bodies awake.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Bench.h"
#include "GameWorld.h"
#include "autoplay/SoloLevel.h"
#include "autoplay/TouchHands.h"
#include "autoplay/TouchTargets.h"
#include "core/GameController.h"
#include "core/ReleaseButton.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/liquid/MetaballRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "scenes/SceneRegistry.h"

namespace bench {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double BUDGET_MS = 1000.0 / 60.0 / 2;  // half a frame at 60 frames per second
constexpr double GOAL_MS = 3;
constexpr const char* SCENE = "Game_4";
constexpr int FINGER_BASE = 900;          // finger ids of the bench's hands
constexpr int MAX_POUR_FRAMES = 60 * 30;  // thirty seconds of game time at most
constexpr int PLATEAU_FRAMES = 60 * 2;    // no new drop body for this long: the scene holds all it will
constexpr int ROUNDS = 3;

// The first level index that plays in the scene, so the stage record has the pipe's third colour.
int LevelOfScene(const std::string& scene) {
    for (int level = 0; level < 400; ++level)
        if (SoloLevel::SceneOfLevel(level) == scene) return level;
    return -1;
}

struct Load {
    int bodies = 0;  // drop bodies of the level
    int awake = 0;
};

Load DropLoad(GameController& controller) {
    Load load;
    for (const auto& weak : controller.WaterBodyList) {
        engine::Rigidbody2D* body = weak.Get();
        if (!body || !body->GetGameObject().ActiveInHierarchy()) continue;
        ++load.bodies;
        load.awake += body->IsAwake();
    }
    return load;
}

class BothButtonsHeld {
public:
    BothButtonsHeld(engine::Input& input) : _hands(input, FINGER_BASE) {}
    // Touches where the buttons can be touched; otherwise (a button without its touch area yet) the
    // gate is opened directly, as the tutorial does, before every frame.
    void Press(GameController& controller) {
        for (int slot = 0; slot < 2; ++slot) {
            ReleaseButton* button = controller.Button[static_cast<std::size_t>(slot)];
            if (!button) continue;
            if (std::optional<engine::Vec2> at = TouchTargets::CentreOf(*button)) {
                _hands.Hold(slot, *at, button->Status());
            } else {
                button->On();
                _direct = true;
            }
        }
    }
    bool OpenedDirectly() const { return _direct; }

private:
    TouchHands _hands;
    bool _direct = false;
};

// One attempt from the level's start to its overflow: every frame timed, the heaviest kept.
struct Round {
    bool ran = false;
    std::string missing;
    int level = 0, frames = 0, peak = 0, most = 0;
    bool overflowed = false, direct = false;
    std::vector<double> heavy, heavyPhysics, heavyCpu;
};

Round PlayRound(const BenchOptions& options, int level, int index) {
    Round round;
    round.level = level;
    GameWorld game(GameWorld::ScratchStore(options.scratchDir, "heaviest", index), 1080, 1920);
    if (!game.Open()) {
        round.missing = "no headless renderer";
        return round;
    }
    game.StartLevel(level, SCENE);

    // Every frame drawn and timed from the level's start, both gates held, until the attempt fails by
    // overflow (or the drops stop adding up).
    BothButtonsHeld hands(game.Input());
    GameController* controller = nullptr;
    auto* physics = game.world.GetSubsystem<engine::PhysicsWorld>();
    std::vector<double> ms, physicsMs, cpuMs;
    std::vector<int> awake;
    std::vector<engine::MetaballRenderer*> liquids;
    std::uint64_t liquidsVersion = ~std::uint64_t{0};
    int sinceMore = 0;
    for (; round.frames < MAX_POUR_FRAMES && sinceMore < PLATEAU_FRAMES; ++round.frames) {
        if (!controller && GameController::Exists()) controller = GameController::Instance();
        if (controller) hands.Press(*controller);
        Stopwatch watch;
        game.world.Frame(FRAME);
        double frameMs = watch.Milliseconds();
        if (!controller) continue;
        Load load = DropLoad(*controller);
        ms.push_back(frameMs);
        physicsMs.push_back(physics->LastStepTotalMicroseconds() / 1000.0);
        // Without the software rasteriser's share, what a phone's CPU would still do: the frame less
        // the renderer's time, plus the liquid's own field, shading and upload inside it.
        // The liquids are looked for again only when one may have come or gone: untimed, a search
        // over every drop would still weigh on this run's profiles.
        if (liquidsVersion != engine::World::FindableVersionOf<engine::MetaballRenderer>()) {
            liquids = game.world.FindObjectsOfType<engine::MetaballRenderer>();
            liquidsVersion = engine::World::FindableVersionOf<engine::MetaballRenderer>();
        }
        double liquidCpu = 0;
        for (engine::MetaballRenderer* liquid : liquids) liquidCpu += liquid->LastMicroseconds() / 1000.0;
        cpuMs.push_back(frameMs - game.LastRenderMs() + liquidCpu);
        awake.push_back(load.awake);
        if (load.bodies > round.most) {
            round.most = load.bodies;
            sinceMore = 0;
        } else {
            ++sinceMore;
        }
        if (controller->IsGameOver) break;
    }
    if (!controller || ms.empty()) {
        round.missing = std::string("no level controller in ") + SCENE;
        return round;
    }
    round.ran = true;
    round.overflowed = controller->IsGameOver;
    round.direct = hands.OpenedDirectly();
    // The heaviest frames: those with at least nine tenths of the most drops awake seen.
    round.peak = *std::max_element(awake.begin(), awake.end());
    for (std::size_t i = 0; i < ms.size(); ++i)
        if (awake[i] * 10 >= round.peak * 9) {
            round.heavy.push_back(ms[i]);
            round.heavyPhysics.push_back(physicsMs[i]);
            round.heavyCpu.push_back(cpuMs[i]);
        }
    return round;
}

std::string Fixed(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// The median over rounds of each round's median.
double MedianOfRounds(const std::vector<Round>& rounds, std::vector<double> Round::*values) {
    std::vector<double> medians;
    for (const Round& r : rounds) medians.push_back(Median(r.*values));
    return Median(medians);
}

}  // namespace

void HeaviestFrameFigures(Report& report, const BenchOptions& options) {
    const std::string name = std::string("frame.heaviest ") + SCENE;
    if (!SceneBuilderFor(SCENE)) {
        report.Missing(name, BUDGET_MS, "ms", TargetKind::Budget,
                       std::string("the scene ") + SCENE + " has no builder yet");
        return;
    }
    int level = LevelOfScene(SCENE);
    if (level < 0) {
        report.Missing(name, BUDGET_MS, "ms", TargetKind::Budget, std::string("no level plays in ") + SCENE);
        return;
    }
    // Rounds, each a fresh world and attempt: the median of their medians stands up to a busy machine.
    std::vector<Round> rounds;
    for (int i = 0; i < (options.quick ? 1 : ROUNDS); ++i) {
        Round round = PlayRound(options, level, i);
        if (!round.ran) {
            report.Missing(name, BUDGET_MS, "ms", TargetKind::Budget, round.missing);
            return;
        }
        rounds.push_back(std::move(round));
    }
    double frameMs = MedianOfRounds(rounds, &Round::heavy);
    const Round& first = rounds.front();
    Figure budget = MakeFigure(name, frameMs, BUDGET_MS, "ms", TargetKind::Budget);
    budget.note = std::to_string(first.peak) + " drops awake";
    report.Add(budget);
    report.Add(MakeFigure(name, frameMs, GOAL_MS, "ms", TargetKind::Goal));
    double cpu = MedianOfRounds(rounds, &Round::heavyCpu);
    Figure cpuBudget = MakeFigure(name + " less rasterising", cpu, BUDGET_MS, "ms", TargetKind::Budget);
    cpuBudget.note = "the frame's CPU work where a GPU draws";
    report.Add(cpuBudget);
    report.Add(MakeFigure(name + " less rasterising", cpu, GOAL_MS, "ms", TargetKind::Goal));
    double worst = 0;
    std::string medians;
    for (const Round& r : rounds) {
        worst = std::max(worst, *std::max_element(r.heavy.begin(), r.heavy.end()));
        medians += (medians.empty() ? "" : " / ") + Fixed(Median(r.heavy));
    }
    char line[600];
    std::snprintf(
        line, sizeof line,
        "heaviest frame: level %d in %s, %d frames drawn from the start (%s), %zu of them with >= 90%% of"
        " %d drops awake; %zu rounds, medians %s ms: %.2f ms, worst %.2f ms, less rasterising %.2f ms;"
        " one physics step of it %.2f ms; %d drop bodies; gates held %s",
        level, SCENE, first.frames, first.overflowed ? "ended by overflow" : "drops levelled off",
        first.heavy.size(), first.peak, rounds.size(), medians.c_str(), frameMs, worst, cpu,
        MedianOfRounds(rounds, &Round::heavyPhysics), first.most,
        first.direct ? "directly (the buttons have no touch area yet)" : "by touches");
    report.Detail(line);
}

}  // namespace bench
