// Measures what the level physics really does, with the real scene builders, so the numbers the
// scenes carry can be checked against it. Run it from a Release build:
//
//     cmake --build <build> --target huefall-measure-levels
//     <build>/tests/game/scenes/huefall-measure-levels            # everything (about a minute)
//     <build>/tests/game/scenes/huefall-measure-levels glasses    # only the ordinary glasses
//     (also: pictures, cost, liquid)
//
// What it does:
//   glasses   pours both containers into glass 0 and glass 1 in short bursts, the way a player
//             does, letting the press bar settle after each, and reports at which drop count each
//             fill line's areas all hold a drop (Glass::Threshold) and how many drops the glass
//             holds once it overflows;
//   pictures  the same for the twelve picture glasses, up to their second line, with the drops
//             that missed the glass;
//   cost      Box2D time per physics step with 300 and 1,000 drops piled in a 3-unit-wide box,
//             with the level's drops and solver settings;
//   liquid    the liquid layers' drawing cost in a level with its glass poured full, at 1080 × 1920.
// Overflow is not judged while measuring (the threshold is lifted), so the glass can be poured
// past full.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "art/GameArt.h"
#include "art/GlassShapes.h"
#include "core/GameController.h"
#include "core/Glass.h"
#include "core/Line.h"
#include "core/ReleaseButton.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/liquid/MetaballRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UILayer.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelPhysics.h"
#include "scenes/LevelPrefabs.h"
#include "stages/Color_Data_New.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr double FRAME = 1.0 / 50;  // one physics step per frame
constexpr int BURSTS[] = {9, 12, 15};  // steps of pouring per burst; each glass is poured once with each
constexpr int SETTLE_FRAMES = 110;  // the press bar moves for 2 s
constexpr int STEADY_FRAMES = 20;   // a line counts as full once it stayed full this long

// A level scene in a world of its own, with a player store in a temporary file.
class Level {
public:
    Level(const std::string& scene, int record, int glass, int line, bool render = false) {
        _store = std::filesystem::temp_directory_path() / ("huefall-measure-" + std::to_string(::getpid()) + ".json");
        engine::SetPrefs(std::make_unique<engine::PreferenceStore>(_store.string()));
        world = std::make_unique<engine::World>();
        if (render) {
            engine::Device::SetScreenSize(1080, 1920);
            engine::RendererOptions options;
            options.width = 1080;
            options.height = 1920;
            options.headless = true;
            renderer = &world->AddSubsystem<engine::Renderer>(options);
            engine::UILayer::Install(*renderer, *world);
            RegisterGameArt();
        }
        physics = &world->AddSubsystem<engine::PhysicsWorld>();
        world->AddSubsystem<engine::TweenSystem>(world->Time());
        RegisterGameScenes(*world);
        UserData::SetIsTutorial(false);
        UserData::SetCurrentLevel(record);
        UserData::SetLevelCount(record + 1);
        UserData::SetRandomLevel(StringList{scene});
        UserData::SetNewStage(false);
        UserData::SetGlass(glass);
        UserData::SetLine(line);
        world->LoadSceneNow(scene);
        world->RunFrames(40, FRAME);
        controller = GameController::Instance();
        controller->WaterThreshold = INT_MAX;  // measure past full without failing
        buttons = world->FindObjectsOfType<ReleaseButton>();
    }
    ~Level() {
        world.reset();
        engine::SetPrefs(nullptr);
        std::error_code ec;
        std::filesystem::remove(_store, ec);
    }

    // One frame with both gates held open (or not).
    void Frame(bool pour) {
        if (pour)
            for (ReleaseButton* b : buttons) b->On();
        world->Frame(FRAME);
        stepSum += physics->LastStepMicroseconds();
        ++steps;
    }
    int Mixed() const {
        return controller->Type1Count + controller->Type2Count + controller->Type3Count + controller->Type4Count;
    }
    // Active drops that left their containers, by where they are.
    template <typename Where>
    int DropsWhere(Where where) const {
        int n = 0;
        for (const auto& weak : controller->WaterBodyList)
            if (auto* body = weak.Get(); body && body->GetGameObject().ActiveInHierarchy() && where(body->Position()))
                ++n;
        return n;
    }
    int SimulatedBodies() const {
        int n = 0;
        for (const auto& weak : controller->WaterBodyList)
            if (auto* body = weak.Get(); body && body->Simulated() && body->GetGameObject().ActiveInHierarchy()) ++n;
        return n;
    }
    // Every line of the glass shown, so all of them can be watched at once.
    std::vector<Line*> ShowAllLines(GameObject& glass) {
        std::vector<Line*> lines;
        for (GameObject* line : glass.GetComponent<Glass>()->Lines) {
            line->SetActive(true);
            lines.push_back(line->GetComponent<Line>());
        }
        world->Frame(FRAME);
        return lines;
    }

    std::unique_ptr<engine::World> world;
    engine::Renderer* renderer = nullptr;
    engine::PhysicsWorld* physics = nullptr;
    GameController* controller = nullptr;
    std::vector<ReleaseButton*> buttons;
    double stepSum = 0;
    int steps = 0;

private:
    std::filesystem::path _store;
};

struct Filling {
    std::vector<int> lineCounts;  // -1: never filled
    int capacity = 0;
    int missed = 0;
    double stepAt300 = 0;
};

// Pours in bursts until `done` says so, noting when each line fills.
template <typename Done>
Filling PourInBursts(Level& level, std::vector<Line*> lines, int burstFrames, Done done, int maxBursts) {
    Filling result;
    result.lineCounts.assign(lines.size(), -1);
    std::vector<int> steady(lines.size(), 0);
    double costSum = 0;
    int costSteps = 0;
    for (int burst = 0; burst < maxBursts && !done(level, result); ++burst) {
        for (int f = 0; f < burstFrames; ++f) level.Frame(true);
        for (int f = 0; f < SETTLE_FRAMES; ++f) {
            level.Frame(false);
            int bodies = level.SimulatedBodies();
            if (bodies >= 280 && bodies <= 320) {
                costSum += level.physics->LastStepMicroseconds();
                ++costSteps;
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                steady[i] = lines[i]->IsFull() ? steady[i] + 1 : 0;
                if (steady[i] >= STEADY_FRAMES && result.lineCounts[i] < 0) result.lineCounts[i] = level.Mixed();
            }
        }
    }
    result.stepAt300 = costSteps ? costSum / costSteps : 0;
    return result;
}

// The mean of the runs' counts, line by line (-1 when a run never filled the line).
std::vector<int> MeanCounts(const std::vector<Filling>& runs) {
    std::vector<int> mean;
    for (std::size_t i = 0; i < runs.front().lineCounts.size(); ++i) {
        int sum = 0, n = 0;
        for (const Filling& f : runs)
            if (f.lineCounts[i] >= 0) {
                sum += f.lineCounts[i];
                ++n;
            }
        mean.push_back(n ? (sum + n / 2) / n : -1);
    }
    return mean;
}

void PrintCounts(const char* what, const std::vector<int>& counts) {
    std::printf(" %s", what);
    for (int c : counts) std::printf(" %d", c);
}

void MeasureGlasses() {
    std::printf("Ordinary glasses (both gates in bursts of 9, 12 and 15 steps, %d steps to settle after each):\n",
                SETTLE_FRAMES);
    for (int index = 0; index < GlassShapes::ORDINARY_COUNT; ++index) {
        const OrdinaryGlass& shape = GlassShapes::Ordinary(index);
        const float rim = LevelLayout::GLASS_POSITION.y + shape.innerHeight, halfWidth = shape.innerWidth * 0.5f;
        auto inside = [=](Vec2 p) {
            return std::fabs(p.x) < halfWidth && p.y > LevelLayout::GLASS_POSITION.y && p.y < rim + 0.4f;
        };
        auto spilled = [=](Vec2 p) { return p.y < rim - 0.2f && std::fabs(p.x) > halfWidth + 0.1f; };
        std::vector<Filling> runs;
        double cost = 0;
        for (int burst : BURSTS) {
            Level level("Game", 0, index, 0);
            GameObject& glass = *level.controller->Glasses[static_cast<std::size_t>(index)];
            Filling f = PourInBursts(
                level, level.ShowAllLines(glass), burst, [&](Level& l, Filling&) { return l.DropsWhere(spilled) > 25; },
                120);
            // Let it settle and count what stayed in.
            for (int i = 0; i < 200; ++i) level.Frame(false);
            f.capacity = level.DropsWhere(inside);
            cost += f.stepAt300 / std::size(BURSTS);
            runs.push_back(f);
        }
        std::printf("  glass %d (%.2f × %.2f inside): holds", index, shape.innerWidth, shape.innerHeight);
        for (const Filling& f : runs) std::printf(" %d", f.capacity);
        std::printf(" drops when poured full;");
        for (const Filling& f : runs) PrintCounts("lines full at", f.lineCounts);
        PrintCounts("; mean", MeanCounts(runs));
        std::vector<int> now(LevelLayout::GLASS_THRESHOLDS[index].begin(), LevelLayout::GLASS_THRESHOLDS[index].end());
        PrintCounts("(Threshold now", now);
        std::printf("); Box2D %.0f µs per step at about 300 drops\n", cost);
    }
}

int RecordOfPicture(int order) {
    const auto& rows = Color_Data_New::Instance().dataArray;
    int record = 0;
    for (const auto& row : rows) {
        if (row.Backgroundcolor().empty()) continue;
        if (row.Mode() == "ob" && row.Order() == order) return record;
        ++record;
    }
    return 0;
}

void MeasurePictures() {
    std::printf("Picture glasses (up to their second line, bursts of 9, 12 and 15 steps):\n");
    for (int order = 1; order <= GlassShapes::PICTURE_COUNT; ++order) {
        std::vector<Filling> runs;
        for (int burst : BURSTS) {
            Level level("Load", RecordOfPicture(order), 0, 0);
            GameObject& glass = *level.controller->GlassesSP[static_cast<std::size_t>(order - 1)];
            auto below = [](Vec2 p) { return p.y < LevelLayout::PICTURE_POSITION.y - 0.2f; };
            Filling f = PourInBursts(
                level, level.ShowAllLines(glass), burst, [](Level&, Filling& r) { return r.lineCounts.back() >= 0; }, 60);
            for (int i = 0; i < 60; ++i) level.Frame(false);
            f.missed = level.DropsWhere(below);
            runs.push_back(f);
        }
        std::printf("  %-7s", GlassShapes::Picture(order).name.c_str());
        for (const Filling& f : runs) PrintCounts("lines full at", f.lineCounts);
        PrintCounts("; mean", MeanCounts(runs));
        std::printf("; missed the glass:");
        for (const Filling& f : runs) std::printf(" %d", f.missed);
        std::vector<int> now(LevelLayout::PICTURE_THRESHOLDS[order - 1].begin(), LevelLayout::PICTURE_THRESHOLDS[order - 1].end());
        PrintCounts("(Threshold now", now);
        std::printf(")\n");
    }
}

// Drops of the level piled in a thick-walled box 3 units wide, with the level's solver settings.
double PileCost(int drops) {
    engine::World world;
    auto& physics = world.AddSubsystem<engine::PhysicsWorld>();
    LevelPhysics::Configure(physics);
    world.BeginBuild();
    auto wall = [&](Vec2 at, Vec2 size) {
        GameObject& o = world.CreateObject("Wall");
        o.SetPosition({at.x, at.y, 0});
        o.AddComponent<engine::BoxCollider2D>().SetSize(size);
    };
    wall({0, -0.25f}, {4, 0.5f});
    wall({-1.75f, 6}, {0.5f, 12});
    wall({1.75f, 6}, {0.5f, 12});
    const float step = LevelLayout::DROP_RADIUS * 2.2f;
    const int columns = static_cast<int>(2.8f / step);
    for (int i = 0; i < drops; ++i) {
        GameObject& drop = world.CreateObject("Water");
        drop.SetPosition({-1.4f + (i % columns) * step + ((i / columns) % 2) * step * 0.5f,
                          0.1f + (i / columns) * step, 0});
        LevelPrefabs::MakeDrop(drop, 1);
    }
    world.EndBuild();
    double sum = 0;
    int n = 0;
    for (int i = 0; i < 300; ++i) {
        world.Frame(FRAME);
        if (i >= 200) {
            sum += physics.LastStepMicroseconds();
            ++n;
        }
    }
    return sum / n;
}

void MeasureCost() {
    std::printf("Box2D time per physics step (%d velocity, %d position iterations, %d substeps, scale ×%.0f):\n",
                LevelPhysics::VELOCITY_ITERATIONS, LevelPhysics::POSITION_ITERATIONS, LevelPhysics::SUBSTEPS,
                engine::PhysicsSettings{}.unitsToMetres);
    for (int drops : {300, 1000}) std::printf("  %4d drops in a pile: %.0f µs\n", drops, PileCost(drops));
}

void MeasureLiquid() {
    Level level("Game", 0, 0, 0, true);
    for (int burst = 0; burst < 16; ++burst) {
        for (int f = 0; f < BURSTS[2]; ++f) level.Frame(true);
        for (int f = 0; f < 40; ++f) level.Frame(false);
    }
    double shade = 0, upload = 0;
    int blobs = 0, frames = 30;
    for (int f = 0; f < frames; ++f) {
        level.Frame(false);
        blobs = 0;
        for (auto* liquid : level.world->FindObjectsOfType<engine::MetaballRenderer>()) {
            shade += liquid->LastShadeMicroseconds();
            upload += liquid->LastMicroseconds() - liquid->LastShadeMicroseconds();
            blobs += liquid->LastBlobCount();
        }
    }
    std::printf("Liquid at 1080 × 1920, all four layers: %d drops; field and shading %.0f µs per frame, uploading "
                "%.0f µs more (software backend)\n",
                blobs, shade / frames, upload / frames);
}

}  // namespace

int main(int argc, char** argv) {
    std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&](const char* part) { return only.empty() || only == part; };
    if (wanted("cost")) MeasureCost();
    if (wanted("glasses")) MeasureGlasses();
    if (wanted("pictures")) MeasurePictures();
    if (wanted("liquid")) MeasureLiquid();
    return 0;
}
