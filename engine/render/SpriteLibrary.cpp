#include "engine/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// What the textures may hold at the 1080 x 1920 reference before those not drawn for a while go:
// a level holds 11-14 MB of them, a reward screen over it 16-18 MB. A session of many levels
// and skins would otherwise keep every glass and card it ever showed.
constexpr std::size_t DEFAULT_TEXTURE_BUDGET = 16u << 20;
// Not drawn for this many drawn frames: the screen showing it has gone.
constexpr std::uint64_t IDLE_FRAMES = 120;
// While over the budget, the textures are looked over this often.
constexpr std::uint64_t TRIM_FRAMES = 30;

struct LibraryState {
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
    std::map<std::string, SpriteOptions> fileOptions;  // options given before a file sprite is loaded
    std::set<std::string> missing;                     // names already reported
    float paintScale = 1;
    std::uint64_t frame = 1;                             // drawn frames, counted by EndFrame
    std::uint64_t lastTrim = 0;                          // the frame textures were last let go
    std::size_t textureBytes = 0;                        // held by every sprite's texture
    std::size_t textureBudget = DEFAULT_TEXTURE_BUDGET;  // at the reference density
    bool preparing = false;                              // inside Sprite::PrepareFor
};

LibraryState& State() {
    static LibraryState state;
    return state;
}

// Reads a PNG into 0xRRGGBBAA pixels.
bool LoadPixels(const std::string& file, std::vector<std::uint32_t>& pixels, int& width, int& height) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        Log::Error("Cannot read image " + file + ": " + IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        SDL_memcpy(&pixels[static_cast<std::size_t>(y) * width], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(rgba);
    Canvas::BleedEdges(pixels, width, height);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- sprite

Sprite::Sprite(std::string name, Vec2 size, SpriteOptions options)
    : _name(std::move(name)), _size(size), _options(options) {
    if (_options.pixelsPerUnit <= 0) _options.pixelsPerUnit = 100;
}

void Sprite::Invalidate() const {
    DropTexture();
    _pending.reset();
    _flatColor.reset();
    if (_base) _base->Invalidate();
    for (const Overlay& overlay : _overlays) overlay.sprite->Invalidate();
}

void Sprite::DropTexture() const {
    State().textureBytes -= _textureBytes;
    _textureBytes = 0;
    _texture.reset();
}

void Sprite::KeepTexture(std::unique_ptr<Texture> texture) const {
    _texture = std::move(texture);
    _textureBytes = _texture ? static_cast<std::size_t>(_texture->Width()) * _texture->Height() * 4 : 0;
    State().textureBytes += _textureBytes;
}

// Painted in bands: a large sprite's paint never holds its canvas of floats whole, and the canvas
// goes before the caller makes a texture of the pixels.
std::vector<std::uint32_t> Sprite::Paint(float scale, int& width, int& height) const {
    return Canvas::PaintRgba(static_cast<int>(_size.x), static_cast<int>(_size.y), scale, _painter, width,
                             height);
}

Color Sprite::FlatColor() const {
    if (!_flatColor) {
        int width = 0, height = 0;
        std::uint32_t rgba = Paint(1, width, height).front();
        auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255.0f; };
        _flatColor = Color{channel(24), channel(16), channel(8), channel(0)};
    }
    return *_flatColor;
}

float Sprite::MaxPaintScale() const {
    // Textures stay within what every graphics device accepts.
    return std::min(MAX_TEXTURE_SIZE / std::max(_size.x, 1.0f), MAX_TEXTURE_SIZE / std::max(_size.y, 1.0f));
}

Texture* Sprite::TextureFor(RenderDevice& device, float wantedScale) const {
    if (_base) return LayeredTextureFor(device, wantedScale);
    wantedScale *= _options.detail;
    _usedFrame = State().frame;
    _waiting = State().preparing;
    if (Fits(device, wantedScale)) return _texture.get();
    DropTexture();
    if (_painter) {
        _pending.reset();  // a draw cannot wait for the rest of the bands
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels = Paint(PaintScale(wantedScale), width, height);
        KeepPainted(device, std::move(pixels), width, height);
    } else {
        if (_loaded.empty() && !LoadPixels(_file, _loaded, _loadedWidth, _loadedHeight)) return nullptr;
        KeepTexture(device.CreateTexture(std::move(_loaded), _loadedWidth, _loadedHeight));
        _textureScale = 1;
        _loaded = {};
    }
    return _texture.get();
}

bool Sprite::Fits(const RenderDevice& device, float wantedScale) const {
    // Painted sprites drawn clearly larger than their texture are painted again, sharper.
    bool tooCoarse =
        _painter && !_options.flat && wantedScale > _textureScale * 1.3f && _textureScale < MaxPaintScale();
    return _texture && _texture->BelongsTo(device.Owner()) && !tooCoarse;
}

float Sprite::PaintScale(float wantedScale) const {
    if (_options.flat) return 1;
    // Quantised up so that a slowly growing sprite repaints only every 30 % or so.
    float wanted = wantedScale > 0 ? std::exp2(std::ceil(std::log2(wantedScale) * 3) / 3) : 0;
    float least = State().paintScale * _options.detail;
    return std::min(std::max(least, wanted), MaxPaintScale());
}

void Sprite::KeepPainted(RenderDevice& device, std::vector<std::uint32_t> pixels, int width,
                         int height) const {
    KeepTexture(device.CreateTexture(std::move(pixels), width, height));
    if (_texture) _texture->SetSoft(_options.detail < 1);
    _textureScale = static_cast<float>(width) / _size.x;
}

Texture* Sprite::PrepareFor(RenderDevice& device, float wantedScale) const {
    State().preparing = true;
    Texture* texture = TextureFor(device, wantedScale);
    State().preparing = false;
    return texture;
}

// A layered sprite's overlays are small and made whole; its base is painted a band at a time.
bool Sprite::PrepareBandFor(RenderDevice& device, float wantedScale) const {
    if (_base) {
        if (!_base->PrepareBandFor(device, wantedScale)) return false;
        PrepareFor(device, wantedScale);
        return true;
    }
    if (_painter && !Fits(device, wantedScale * _options.detail) &&
        !PaintBand(device, wantedScale * _options.detail))
        return false;
    PrepareFor(device, wantedScale);  // marks the texture prepared; loads a loaded sprite
    return true;
}

// One more band of the paint for wantedScale (detail applied); true once the texture is made.
bool Sprite::PaintBand(RenderDevice& device, float wantedScale) const {
    float scale = PaintScale(wantedScale);
    if (!_pending || _pendingScale != scale) {
        _pending = std::make_unique<Canvas::BandedPaint>(static_cast<int>(_size.x), static_cast<int>(_size.y),
                                                         scale, _painter);
        _pendingScale = scale;
    }
    _pending->PaintNextBand();
    if (!_pending->Done()) return false;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = _pending->Take(width, height);
    _pending.reset();
    DropTexture();
    KeepPainted(device, std::move(pixels), width, height);
    return true;
}

// The base's texture. Prepared ahead, the overlays' are made with it, at the density they will be
// drawn at; a draw asks for them itself as it lays them over.
Texture* Sprite::LayeredTextureFor(RenderDevice& device, float wantedScale) const {
    if (State().preparing)
        for (const Overlay& overlay : _overlays)
            overlay.sprite->TextureFor(
                device, wantedScale * overlay.at.width / std::max(overlay.sprite->_size.x, 1.0f));
    return _base->TextureFor(device, wantedScale);
}

// ---------------------------------------------------------------- library

bool SpriteLibrary::RegisterLayered(const std::string& name, const std::string& base,
                                    const std::vector<SpriteOverlay>& overlays) {
    const Sprite* under = Get(base);
    if (!under || under->IsLayered()) {
        Log::Error("Layered sprite " + name + " needs a sprite under it: " + base);
        return false;
    }
    std::vector<Sprite::Overlay> parts;
    for (const SpriteOverlay& overlay : overlays)
        if (const Sprite* part = Get(overlay.sprite); part && !part->IsLayered())
            parts.push_back({part, overlay.at});
    LibraryState& s = State();
    auto& slot = s.sprites[name];
    if (slot) {
        slot->Invalidate();
        slot->_painter = nullptr;
        slot->_file.clear();
        slot->_size = under->_size;
        slot->_options = under->_options;
    } else {
        slot.reset(new Sprite(name, under->_size, under->_options));
    }
    slot->_base = under;
    slot->_overlays = std::move(parts);
    s.missing.erase(name);
    return true;
}

void SpriteLibrary::RegisterPainted(const std::string& name, int width, int height, Painter painter,
                                    SpriteOptions options) {
    LibraryState& s = State();
    Vec2 size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    auto& slot = s.sprites[name];
    if (slot) {
        // Keep the object so pointers held by renderers stay valid.
        slot->_size = size;
        slot->_options = options;
        slot->_file.clear();
        slot->Invalidate();
    } else {
        slot.reset(new Sprite(name, size, options));
    }
    slot->_base = nullptr;
    slot->_overlays.clear();
    slot->_painter = std::move(painter);
    s.missing.erase(name);
}

void SpriteLibrary::SetOptions(const std::string& name, SpriteOptions options) {
    LibraryState& s = State();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) {
        it->second->_options = options;
        return;
    }
    s.fileOptions[name] = options;
}

const Sprite* SpriteLibrary::Get(const std::string& name) {
    LibraryState& s = State();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second.get();
    if (name.empty() || s.missing.count(name)) return nullptr;
    auto file = Resources::Find(name, {".png"});
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!file || !LoadPixels(*file, pixels, w, h)) {
        Log::Warning("Sprite not found: " + name);
        s.missing.insert(name);
        return nullptr;
    }
    SpriteOptions options;
    if (auto it = s.fileOptions.find(name); it != s.fileOptions.end()) options = it->second;
    auto sprite = std::unique_ptr<Sprite>(new Sprite(name, {static_cast<float>(w), static_cast<float>(h)}, options));
    sprite->_file = *file;
    sprite->_loaded = std::move(pixels);
    sprite->_loadedWidth = w;
    sprite->_loadedHeight = h;
    return (s.sprites[name] = std::move(sprite)).get();
}

bool SpriteLibrary::Has(const std::string& name) {
    LibraryState& s = State();
    return s.sprites.count(name) || (!name.empty() && Resources::Find(name, {".png"}).has_value());
}

void SpriteLibrary::Invalidate(const std::string& name) {
    if (auto it = State().sprites.find(name); it != State().sprites.end()) it->second->Invalidate();
}

void SpriteLibrary::InvalidateAll() {
    for (auto& [name, sprite] : State().sprites) sprite->Invalidate();
}

void SpriteLibrary::SetPaintScale(float scale) {
    LibraryState& s = State();
    scale = std::clamp(scale, 0.125f, 8.0f);
    if (std::fabs(scale - s.paintScale) < 0.01f * s.paintScale) return;
    s.paintScale = scale;
    for (auto& [name, sprite] : s.sprites)
        if (sprite->IsPainted()) sprite->Invalidate();
}

float SpriteLibrary::PaintScale() { return State().paintScale; }

void SpriteLibrary::Clear() {
    LibraryState& s = State();
    s.sprites.clear();
    s.fileOptions.clear();
    s.missing.clear();
    s.paintScale = 1;
    s.textureBytes = 0;
    s.textureBudget = DEFAULT_TEXTURE_BUDGET;
}

void SpriteLibrary::ReleaseTextures() { InvalidateAll(); }

std::size_t SpriteLibrary::TextureBytes() {
    return State().textureBytes;
}

void SpriteLibrary::SetTextureBudget(std::size_t bytes) {
    State().textureBudget = bytes;
}

std::size_t SpriteLibrary::TextureBudget() {
    const LibraryState& s = State();
    return static_cast<std::size_t>(static_cast<double>(s.textureBudget) * s.paintScale * s.paintScale);
}

std::size_t SpriteLibrary::EndFrame() {
    LibraryState& s = State();
    ++s.frame;
    const std::size_t budget = TextureBudget();
    if (s.textureBytes <= budget || s.frame - s.lastTrim < TRIM_FRAMES) return 0;
    s.lastTrim = s.frame;
    return LetGoIdleTextures(budget);
}

// Least recently drawn first. Art prepared ahead of its moment and not drawn yet stays.
std::size_t SpriteLibrary::LetGoIdleTextures(std::size_t budget) {
    LibraryState& s = State();
    std::vector<const Sprite*> idle;
    for (const auto& [name, sprite] : s.sprites)
        if (sprite->_texture && !sprite->_waiting && s.frame - sprite->_usedFrame > IDLE_FRAMES)
            idle.push_back(sprite.get());
    std::sort(idle.begin(), idle.end(),
              [](const Sprite* a, const Sprite* b) { return a->_usedFrame < b->_usedFrame; });
    std::size_t freed = 0;
    for (const Sprite* sprite : idle) {
        if (s.textureBytes <= budget) break;
        freed += sprite->_textureBytes;
        sprite->DropTexture();
    }
    return freed;
}

}  // namespace engine
