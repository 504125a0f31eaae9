/*
 * Opens an SDL renderer on a window, a hidden window or a plain surface, and draws a world's
 * renderers and then the screen layers through one RenderDevice. The view mapping made by
 * RefreshView is shared state: it places the drawing, sizes the pixels read back and sets the
 * sprites' paint scale. Render draws, writes the pending captures and presents, in that order;
 * EndFrame then ages the caches if something was drawn. When opening fails the device stays null,
 * and the public methods check for that before using it.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// The art is drawn for a 1080 × 1920 portrait screen.
constexpr float REFERENCE_WIDTH = 1080;
constexpr float REFERENCE_HEIGHT = 1920;

bool OffscreenDriverRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

Renderer::Renderer(const RendererOptions& options) : _options(options) {
    // A side of zero or less becomes 1, so the aspect and the target's size are made from positive
    // numbers.
    _options.width = std::max(_options.width, 1);
    _options.height = std::max(_options.height, 1);
    if (_options.headless) {
        OpenHeadless();
        _presenting = false;
    } else {
        OpenWindow();
    }
    if (_device) RefreshView();
}

Renderer::~Renderer() {
    // Sprite textures belong to this renderer's device.
    SpriteLibrary::ReleaseTextures();
    // The device goes before the video subsystem is shut down, since it owns the SDL renderer and
    // window that live in it.
    _device.reset();
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return;
    }
    // Set before the window is tried, so the destructor balances the init even when a later step
    // fails.
    _videoInit = true;
    // A window taller than the desktop is shrunk, keeping the game's aspect.
    int w = _options.width, h = _options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        // One factor for both sides, never above 1. A 1080 × 1920 window on a usable 1920 × 1040
        // desktop gives min(1, 0.498, 1.636) = 0.498, so it opens at 538 × 956.
        float fit = std::min({1.0f, 0.92f * usable.h / h, 0.92f * usable.w / w});
        w = std::max(1, static_cast<int>(w * fit));
        h = std::max(1, static_cast<int>(h * fit));
    }
    SDL_Window* window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        _error = SDL_GetError();
        return;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        _error = SDL_GetError();
        // No device owns the window yet, so it is destroyed here; once the device is made, that is
        // its job.
        SDL_DestroyWindow(window);
        return;
    }
    _device = std::make_unique<RenderDevice>(renderer, window, nullptr);
}

void Renderer::OpenHeadless() {
    // Video is initialised only when the offscreen driver was asked for. If that or any step
    // inside fails, control falls through to the software surface, which needs no display.
    if (OffscreenDriverRequested() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        _videoInit = true;
        SDL_Window* window = SDL_CreateWindow(_options.title.c_str(), 0, 0, _options.width, _options.height,
                                              SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer) {
            _device = std::make_unique<RenderDevice>(renderer, window, nullptr);
            return;
        }
        // Logged before the window is destroyed, while SDL's error text is still that of the
        // failed creation.
        Log::Warning(std::string("Offscreen GL renderer unavailable, drawing in software: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
    }
    // ARGB8888 is the pixel layout RunImage blends into, so another format would swap channels in
    // engine-blended draws.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, _options.width, _options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        _error = SDL_GetError();
        if (target) SDL_FreeSurface(target);
        return;
    }
    _device = std::make_unique<RenderDevice>(renderer, nullptr, target);
}

std::string Renderer::BackendName() const {
    SDL_RendererInfo info;
    if (!_device || SDL_GetRendererInfo(_device->Native(), &info) != 0) return {};
    return info.name;
}

std::uint32_t Renderer::WindowId() const {
    return _device && _device->Window() ? SDL_GetWindowID(_device->Window()) : 0;
}

// Window size and drawable size differ on high-density screens, so the mapping takes both; without
// a window they are the same. The paint scale follows the tighter side: a 1080 × 1440 view gives
// min(1, 0.75) = 0.75.
void Renderer::RefreshView() {
    if (!_device) return;
    SDL_Point drawable = _device->OutputSize();
    int windowW = drawable.x, windowH = drawable.y;
    if (_device->Window()) SDL_GetWindowSize(_device->Window(), &windowW, &windowH);
    _mapping = ViewMapping::Make(windowW, windowH, drawable.x, drawable.y, _options.width, _options.height);
    const PixelRect& v = _mapping.view;
    _device->SetView({v.x, v.y, v.width, v.height});
    Device::SetScreenSize(v.width, v.height);
    SpriteLibrary::SetPaintScale(std::min(v.width / REFERENCE_WIDTH, v.height / REFERENCE_HEIGHT));
}

// ---------------------------------------------------------------- layers

int Renderer::AddLayer(int order, LayerDraw draw) {
    int id = _nextLayerId++;
    Layer layer{id, order, std::move(draw)};
    // Finds the first layer with a greater order, which keeps the list sorted and equal orders in
    // adding order. With orders 0, 100, 100, a new 100 goes last and a new 50 goes second.
    auto at = std::upper_bound(_layers.begin(), _layers.end(), order, [](int o, const Layer& l) { return o < l.order; });
    _layers.insert(at, std::move(layer));
    return id;
}

void Renderer::RemoveLayer(int id) {
    std::erase_if(_layers, [&](const Layer& l) { return l.id == id; });
}

// ---------------------------------------------------------------- frames

// Searched for again only after a change that touches a renderer (World::FindableVersionOf): the
// search looks at every component of every object, drops included, and made 1.4 % of the heaviest
// frame's work when it ran every frame. The order of drawing is worked out afresh each frame.
const std::vector<Renderer2D*>& Renderer::RenderersOf(World& world) {
    // The version belongs to the type and not to a world, so the world is compared as well:
    // switching worlds need not change the version.
    if (&world != _renderersWorld || World::FindableVersionOf<Renderer2D>() != _renderersVersion) {
        _renderers = world.FindObjectsOfType<Renderer2D>();
        _renderersWorld = &world;
        _renderersVersion = World::FindableVersionOf<Renderer2D>();
    }
    return _renderers;
}

// Needs an open device, which both callers check. Without a camera the world is skipped, but the
// layers are still drawn over black.
void Renderer::DrawFrame(World& world) {
    SDL_Renderer* r = _device->Native();
    const PixelRect& v = _mapping.view;
    Vec2 screen{static_cast<float>(v.width), static_cast<float>(v.height)};

    // Bars, then the view. Drawing in software, a view that fills the target leaves no bars to clear;
    // a graphics processor is always cleared, which tiled mobile ones need to start a frame cheaply.
    SDL_Point output = _device->OutputSize();
    Camera* camera = Camera::Main(world);
    bool bars = v.x > 0 || v.y > 0 || v.width < output.x || v.height < output.y;
    if (bars || !camera || !_device->Software()) {
        SDL_RenderSetViewport(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    // The clear above may have left the viewport on the whole target, so the game view is set
    // again before drawing.
    _device->SetView({v.x, v.y, v.width, v.height});

    _lastDrawCount = 0;
    if (camera) {
        _device->BeginBackground(camera->BackgroundColor());

        struct Entry {
            int order;
            float z;
            std::uint64_t id;
            Renderer2D* renderer;
        };
        std::vector<Entry> entries;
        for (Renderer2D* r2 : RenderersOf(world))
            entries.push_back({r2->SortingOrder(), r2->GetGameObject().Position().z, r2->Id(), r2});
        // The id settles ties, because std::sort does not keep equal entries in place and
        // overlapping renderers could otherwise swap between frames. Order 0 at z 5 is drawn
        // first, then order 0 at z 1, then order 1 at any z.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;  // farther first
            return a.id < b.id;
        });
        RenderContext context(*_device, camera->WorldToPixels(), screen);
        for (const Entry& e : entries) {
            e.renderer->Draw(context);
            ++_lastDrawCount;
        }
    }

    RenderContext screenContext(*_device, RenderContext::ScreenSpace(screen), screen);
    // The ids are copied because a layer's callback may change the list, which would invalidate
    // iterators. A layer added while drawing first shows in the next drawn frame.
    std::vector<int> ids;
    for (const Layer& l : _layers) ids.push_back(l.id);
    for (int id : ids) {
        // A layer may remove itself or others while drawing.
        auto it = std::find_if(_layers.begin(), _layers.end(), [&](const Layer& l) { return l.id == id; });
        if (it == _layers.end()) continue;
        // A copy is called, so a layer that removes itself does not destroy the function while it
        // runs.
        LayerDraw draw = it->draw;
        draw(screenContext);
    }
    // Fills the background if nothing drawn so far has caused it to be filled, as in an empty
    // world.
    _device->FlushBackground();
    _drewThisFrame = true;
}

void Renderer::Render(World& world) {
    if (!_device) return;
    if (!_drawing && _captures.empty()) return;
    DrawFrame(world);
    // Captures are read before presenting, since SDL does not promise the back buffer's contents
    // afterwards. The list is then cleared even if a write failed, so a capture is tried once.
    for (const auto& path : _captures) WritePng(path);
    _captures.clear();
    if (_presenting) SDL_RenderPresent(_device->Native());
}

void Renderer::EndFrame(World& /*world*/) {
    // A frame that Render skipped does not age the caches, so text and sprites are not dropped
    // merely because drawing was off.
    if (!_device || !_drewThisFrame) return;
    _drewThisFrame = false;
    _device->EndFrame();
    SpriteLibrary::EndFrame();
}

// ---------------------------------------------------------------- screenshots and pixels

void Renderer::CaptureScreenshot(std::string path) { _captures.push_back(std::move(path)); }

// Leaves the queued captures for the next Render. Its draw also counts as a drawn frame for
// EndFrame.
bool Renderer::SaveScreenshot(World& world, const std::string& path) {
    if (!_device) return false;
    DrawFrame(world);
    return WritePng(path);
}

std::vector<std::uint32_t> Renderer::ReadPixels() const {
    std::vector<std::uint32_t> pixels;
    if (!_device) return pixels;
    int w = _mapping.view.width, h = _mapping.view.height;
    pixels.resize(static_cast<std::size_t>(w) * h);
    // With no rectangle SDL reads the current viewport: exactly the game view.
    if (SDL_RenderReadPixels(_device->Native(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
        // An empty result marks failure, which WritePng relies on.
        pixels.clear();
    }
    return pixels;
}

bool Renderer::WritePng(const std::string& path) const {
    auto pixels = ReadPixels();
    if (pixels.empty()) return false;
    std::error_code ignored;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    int w = _mapping.view.width, h = _mapping.view.height;
    // The surface borrows the vector's memory, so the pixels must outlive it; freeing the surface
    // leaves them alone. Rows are packed, w * 4 bytes each: 2160 for a width of 540.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA8888);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write screenshot " + path + ": " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

std::size_t Renderer::CachedTextCount() const { return _device ? _device->CachedTextCount() : 0; }

// Writes scale only when it returns a sprite.
const Sprite* Renderer::SpriteToPrepare(const std::string& name, Vec2 pixels, float& scale) const {
    if (!_device || !_drawing) return nullptr;
    const Sprite* sprite = SpriteLibrary::Get(name);
    if (!sprite) return nullptr;
    // Screen pixels per sprite pixel, the larger of the two sides, as a draw asks for it.
    Vec2 size = sprite->Size();
    // A 200 × 100 sprite over 300 × 200 pixels gives max(1.5, 2) = 2, enough for the more
    // stretched side.
    scale = std::max(pixels.x / size.x, pixels.y / size.y);
    return sprite;
}

bool Renderer::PrepareSprite(const std::string& name, Vec2 pixels) {
    float scale = 0;
    const Sprite* sprite = SpriteToPrepare(name, pixels, scale);
    return sprite && sprite->PrepareFor(*_device, scale) != nullptr;
}

bool Renderer::PrepareSpriteBand(const std::string& name, Vec2 pixels) {
    float scale = 0;
    const Sprite* sprite = SpriteToPrepare(name, pixels, scale);
    // Having no sprite counts as done, unlike in PrepareSprite, so a caller repeating until true
    // does not wait forever.
    return !sprite || sprite->PrepareBandFor(*_device, scale);
}

std::unique_ptr<Texture> Renderer::CreateTexture(int width, int height, TextureAccess access) {
    return _device ? _device->CreateTexture(width, height, access) : nullptr;
}

}  // namespace engine
