#pragma once
// The renderer: owns the window (or an offscreen target) and draws each frame in its Render hook:
//   1. the bars around the game view (black) and the main camera's background colour;
//   2. every enabled Renderer2D, ordered by sorting order, then z (nearer on top), then creation;
//   3. the screen layers in order: the UI (UI_LAYER) and the overlays registered by game and
//      platform code (fades, the desktop advert; OVERLAY_LAYER and up), drawn in screen pixels;
//   4. screenshot captures that were asked for, then presenting the frame.
//
// The game view keeps the aspect of the size it was opened with and is letterboxed inside the
// window; its pixel size is engine::Device's screen size. On high-density screens it uses the
// drawable pixels, so it stays sharp.
//
// Backends: a resizable window with the platform's accelerated renderer; headless, an offscreen
// surface drawn by SDL's software renderer (works with no display at all), or — when
// SDL_VIDEODRIVER=offscreen — a hidden offscreen GL window (Mesa with no X server).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/Vec.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderContext;
class RenderDevice;
class Renderer2D;
class Sprite;

struct RendererOptions {
    // Window size (window units) or offscreen size (pixels); also the game view's aspect.
    int width = 540;
    int height = 960;
    bool headless = false;
    std::string title = "Huefall";
    bool vsync = true;
};

class Renderer : public Subsystem {
public:
    static constexpr int UI_LAYER = 0;
    static constexpr int OVERLAY_LAYER = 100;
    // Draws in screen pixels (origin bottom-left); may switch to its own space with InSpace.
    using LayerDraw = std::function<void(RenderContext&)>;

    // Opens the window or the offscreen target; check IsOpen (OpenError says why not).
    explicit Renderer(const RendererOptions& options);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsOpen() const { return static_cast<bool>(_device); }
    const std::string& OpenError() const { return _error; }
    bool IsHeadless() const { return _options.headless; }
    // The SDL renderer's name ("software", "opengl", ...).
    std::string BackendName() const;

    // The game view in pixels, and how window points map onto it.
    int ViewWidth() const { return _mapping.view.width; }
    int ViewHeight() const { return _mapping.view.height; }
    const ViewMapping& Mapping() const { return _mapping; }
    // Re-reads the window's size (after it was resized or moved to another screen).
    void RefreshView();
    std::uint32_t WindowId() const;

    // Off: frames are drawn but not shown (headless targets never show anything anyway).
    void SetPresenting(bool present) { _presenting = present; }
    // Off: Render draws only frames that are being captured (fast headless runs).
    void SetDrawing(bool draw) { _drawing = draw; }
    bool Drawing() const { return _drawing; }

    // Adds a layer drawn above the world in order (equal orders: first added first); returns
    // an id for RemoveLayer. AddOverlay is the same at OVERLAY_LAYER by default.
    int AddLayer(int order, LayerDraw draw);
    int AddOverlay(LayerDraw draw, int order = OVERLAY_LAYER) { return AddLayer(order, std::move(draw)); }
    void RemoveLayer(int id);

    // Writes the next drawn frame to a PNG file (folders are created).
    void CaptureScreenshot(std::string path);
    // Draws the world now (without presenting) and writes it to a PNG file; false on failure.
    bool SaveScreenshot(World& world, const std::string& path);
    // The frame just drawn as 0xRRGGBBAA pixels, ViewWidth() per row from the top. Read it
    // right after Render.
    std::vector<std::uint32_t> ReadPixels() const;

    // Makes a sprite's texture now, as a draw stretching it over `pixels` (screen pixels: the
    // largest size it will be drawn at) would make it, so that its first draws at that size or
    // smaller neither paint nor load it. For art first seen at a moment that must not stall; the
    // texture is kept as a drawn one is (4 bytes a texture pixel), until the sprite is rebuilt.
    // A renderer that draws no frames prepares nothing. False when nothing was prepared.
    bool PrepareSprite(const std::string& name, Vec2 pixels);
    // The same a band of the paint at a time (Sprite::PrepareBandFor), for art large enough to
    // stall a frame: true once prepared, or when nothing can be.
    bool PrepareSpriteBand(const std::string& name, Vec2 pixels);

    // A texture for game code to fill (streaming by default: cheap to update every frame).
    std::unique_ptr<Texture> CreateTexture(int width, int height, TextureAccess access = TextureAccess::Streaming);

    // Number of world renderers drawn in the last frame.
    int LastDrawCount() const { return _lastDrawCount; }
    // Pieces of rendered text kept for reuse (text not drawn for a while is dropped).
    std::size_t CachedTextCount() const;

    void Render(World& world) override;
    void EndFrame(World& world) override;

    // --- engine use ---
    RenderDevice* Backend() const { return _device.get(); }

private:
    struct Layer {
        int id;
        int order;
        LayerDraw draw;
    };
    void OpenWindow();
    void OpenHeadless();
    void DrawFrame(World& world);
    const std::vector<Renderer2D*>& RenderersOf(World& world);
    // The sprite to prepare, and at what density a draw over `pixels` asks for it.
    const Sprite* SpriteToPrepare(const std::string& name, Vec2 pixels, float& scale) const;
    bool WritePng(const std::string& path) const;

    RendererOptions _options;
    std::unique_ptr<RenderDevice> _device;
    std::string _error;
    bool _videoInit = false;
    ViewMapping _mapping;
    bool _presenting = true;
    bool _drawing = true;
    bool _drewThisFrame = false;
    std::vector<Layer> _layers;
    int _nextLayerId = 1;
    std::vector<std::string> _captures;
    int _lastDrawCount = 0;
    // The world's renderers as last searched for, and when.
    std::vector<Renderer2D*> _renderers;
    const World* _renderersWorld = nullptr;
    std::uint64_t _renderersVersion = 0;
};

}  // namespace engine
