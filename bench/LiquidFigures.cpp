// Figure 3: the liquid of 1,000 drops drawn at 1080 × 1920 by the engine's MetaballRenderer, on the
// headless (software) renderer, with the game's drop size, liquid reach and camera. The drops lie as
// a pile fills a glass 3 units wide, nudged every frame so nothing can be reused from the frame
// before.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "Bench.h"
#include "DropPile.h"
#include "PileWorld.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/liquid/MetaballRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "scenes/LevelLayout.h"

namespace bench {
namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr float CAMERA_SIZE = LevelLayout::BASIS_CAMERA_SIZE;  // half the view's height, world units
constexpr float PILE_BOTTOM = -5.5f;                           // the glass's floor in the view
constexpr int DROPS = 1000;
constexpr double BUDGET_MS = 3;
constexpr double GOAL_MS = 1;

class LiquidScene {
public:
    // Drops of `drop`'s radius, each blob reaching as far past it as the levels' liquid does.
    explicit LiquidScene(const DropMaterial& drop) {
        engine::Device::SetScreenSize(WIDTH, HEIGHT);
        engine::RendererOptions options;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.headless = true;
        _renderer = &_world.AddSubsystem<engine::Renderer>(options);
        auto& camera = _world.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(CAMERA_SIZE);
        _liquid = &_world.CreateObject("Liquid").AddComponent<engine::MetaballRenderer>();
        auto material = std::make_shared<engine::Material>("water");
        material->SetColor("_Color", {0.2f, 0.6f, 0.9f, 1});
        material->SetColor("_StrokeColor", {0.2f, 0.6f, 0.9f, 1});
        _liquid->SetSharedMaterial(material);

        DropLayout layout;
        layout.count = DROPS;
        layout.material = drop;
        _rest = layout.Positions();
        _radius = drop.radius * LevelLayout::LIQUID_REACH;
    }

    bool Open() const { return _renderer->IsOpen(); }

    // One frame; returns its whole time in ms.
    double Frame(bool withLiquid) {
        std::vector<engine::Blob>& blobs = _liquid->Blobs();
        blobs.clear();
        if (withLiquid) {
            ++_frame;
            for (std::size_t i = 0; i < _rest.size(); ++i) {
                float wobble =
                    0.01f * std::sin(0.37f * static_cast<float>(i) + 0.9f * static_cast<float>(_frame));
                blobs.push_back({{_rest[i].x + wobble, _rest[i].y + PILE_BOTTOM + wobble}, _radius});
            }
        }
        Stopwatch watch;
        _world.Frame(1.0 / 60);
        return watch.Milliseconds();
    }
    double LiquidMs() const { return _liquid->LastMicroseconds() / 1000.0; }
    // The CPU half, as the renderer counts it: the field and the shaded tiles, before any upload.
    double ShadeMs() const { return _liquid->LastShadeMicroseconds() / 1000.0; }
    int Tiles() const { return _liquid->LastTileCount(); }
    engine::World& World() { return _world; }

private:
    engine::World _world;
    engine::Renderer* _renderer = nullptr;
    engine::MetaballRenderer* _liquid = nullptr;
    std::vector<engine::Vec2> _rest;
    float _radius = 0;
    int _frame = 0;
};

}  // namespace

void LiquidFigures(Report& report, const BenchOptions& options) {
    std::string source;
    LiquidScene scene(GameDropMaterial(options.scratchDir, source));
    if (!scene.Open()) {
        report.Missing("liquid.1000 drops", BUDGET_MS, "ms", TargetKind::Budget, "no headless renderer");
        return;
    }
    const int frames = options.quick ? 30 : 120;
    for (int i = 0; i < 5; ++i) scene.Frame(true);  // tile textures made, caches warm
    std::vector<double> liquid, whole, empty, field, added;
    int tiles = 0;
    // Frames with and without the liquid alternate, so both see the same machine.
    for (int i = 0; i < frames; ++i) {
        whole.push_back(scene.Frame(true));
        liquid.push_back(scene.LiquidMs());
        field.push_back(scene.ShadeMs());
        tiles = scene.Tiles();
        empty.push_back(scene.Frame(false));
        added.push_back(whole.back() - empty.back());
    }
    // What the liquid adds to a frame: each frame with it against the next one without.
    double ms = Median(added);
    Figure all = MakeFigure("liquid.1000 drops software renderer", ms, BUDGET_MS, "ms", TargetKind::Budget);
    all.note = "what it adds to a frame: field, shading, upload, blending";
    report.Add(all);
    report.Add(MakeFigure("liquid.1000 drops software renderer", ms, GOAL_MS, "ms", TargetKind::Goal));
    double cpu = Median(field);
    Figure half = MakeFigure("liquid.1000 drops field+shading", cpu, BUDGET_MS, "ms", TargetKind::Budget);
    half.note = "the CPU's part where a GPU blends the tiles";
    report.Add(half);
    report.Add(MakeFigure("liquid.1000 drops field+shading", cpu, GOAL_MS, "ms", TargetKind::Goal));
    char line[256];
    std::snprintf(
        line, sizeof line,
        "liquid: %d frame pairs at %dx%d, %d tiles of %d px; a frame with the liquid %.2f ms, without"
        " %.2f ms; the renderer's own count of its time (LastMicroseconds) %.2f ms",
        frames, WIDTH, HEIGHT, tiles, engine::MetaballRenderer::TILE, Median(whole), Median(empty),
        Median(liquid));
    report.Detail(line);
}

bool ProfileLiquid(const BenchOptions& options) {
    std::string source;
    LiquidScene scene(GameDropMaterial(options.scratchDir, source));
    if (!scene.Open()) return false;
    for (int i = 0; i < 300; ++i) scene.Frame(true);
    return true;
}

}  // namespace bench
