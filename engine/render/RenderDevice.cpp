/*
 * Draws textures, fills and text through an SDL renderer, picking between blending pixels in
 * memory, a plain or turned SDL copy, and triangles. The choice depends on whether the renderer is
 * a software one and on the shape the transform gives the quad. A background colour is only noted
 * at first and is laid down by the first draw that needs it, so the drawing paths flush it before
 * they touch the target. Text is rendered once per key into a texture and cached. EndFrame must
 * run once per frame, because the frame counter it advances is what ages that cache.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/FontStore.h"
#include "engine/render/RunImage.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Text not drawn for this many frames is dropped from the cache.
constexpr long TEXT_KEEP_FRAMES = 90;
// Reaching this size makes an insert evict first. Kept text is exempt from eviction, so the cache
// can still grow past it.
constexpr std::size_t TEXT_CACHE_LIMIT = 768;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Red is in the top byte and alpha in the lowest, as Pack writes them: 0xFF000080 is red with
// alpha 128. This is not the ARGB order of the surfaces.
SDL_Color Unpack(std::uint32_t c) {
    return {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c)};
}

// Fully transparent at the start, and at least 1x1 even for a zero or negative size. Null if SDL
// can't allocate it; the caller frees it.
SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// Straight-alpha "over" of src onto dst at (x, y); both ARGB8888. SDL's own blit would darken
// the edges of text laid onto a transparent surface.
void Over(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    // A converted copy is made only when the format differs, and only that copy is freed at the
    // end; src stays with the caller.
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    for (int sy = 0; sy < s->h; ++sy) {
        int dy = y + sy;
        // Rows and columns that fall outside dst are skipped, so x and y may be negative or reach
        // past the far edges.
        if (dy < 0 || dy >= dst->h) continue;
        // The pitch is in bytes and may exceed the row's pixels, so the row offset is added before
        // the cast to 32-bit pixels.
        auto* srow = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + sy * s->pitch);
        auto* drow = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < s->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            std::uint32_t sp = srow[sx], dp = drow[dx];
            float sa = (sp >> 24) / 255.0f, da = (dp >> 24) / 255.0f;
            // The source covers its share and the destination shows through the rest: 0.5 over 0.5
            // gives 0.75.
            float oa = sa + da * (1 - sa);
            if (oa <= 0) {
                // Keep the text's colour under clear pixels so filtering never pulls in black.
                if (dp == 0) drow[dx] = sp & 0x00FFFFFF;
                continue;
            }
            // Dividing by oa turns the weighted sum back into a straight colour. White at alpha
            // 0.5 over a clear pixel gives 0.5 / 0.5 = 1, so it stays white; oa is above zero
            // here.
            auto channel = [&](int shift) {
                float sc = ((sp >> shift) & 0xFF) / 255.0f, dc = ((dp >> shift) & 0xFF) / 255.0f;
                return static_cast<std::uint32_t>(Byte((sc * sa + dc * da * (1 - sa)) / oa)) << shift;
            };
            drow[dx] = static_cast<std::uint32_t>(Byte(oa)) << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    if (s != src) SDL_FreeSurface(s);
}

constexpr float PI = 3.14159265f;

// The tolerance serves both for lengths in pixels and for angles in radians.
bool Zero(float v) { return std::fabs(v) < 1e-3f; }

// The bounds of four points that make an axis-aligned rectangle; false for anything else.
bool AxisAligned(const std::vector<Vec2>& p, float& x0, float& y0, float& x1, float& y1) {
    if (p.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        Vec2 e = p[(i + 1) % 4] - p[i];
        // Each edge has to run along one axis. An edge of no length passes as well, so the bounds
        // may have zero width or height.
        if (!Zero(e.x) && !Zero(e.y)) return false;
    }
    x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    return true;
}

// The pixels of an ARGB8888 surface, for drawing in memory.
std::shared_ptr<const RunImage> KeptImage(SDL_Surface* surface) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(surface->w) * surface->h);
    // Copied row by row because the surface's rows may be padded while the image's are packed.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(argb.data() + static_cast<std::size_t>(y) * surface->w,
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, static_cast<std::size_t>(surface->w) * 4);
    return std::make_shared<RunImage>(std::move(argb), surface->w, surface->h);
}

// Null for an empty line or a failed render, so callers must check. Otherwise the caller owns the
// surface.
SDL_Surface* RenderLine(TTF_Font* font, const std::string& line, SDL_Color color) {
    if (line.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font, line.c_str(), color);
}

}  // namespace

// Takes over the renderer, window and target, which the destructor releases.
RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
    : _renderer(renderer), _window(window), _target(target) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    _software = _renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_Point size = OutputSize();
    _view = {0, 0, size.x, size.y};
}

RenderDevice::~RenderDevice() {
    // Cached textures go while their renderer still exists, and the renderer goes before the
    // window or surface it draws to.
    _text.clear();
    _copies.Clear();
    _owner.reset();  // textures still held elsewhere now know they are gone
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_target) SDL_FreeSurface(_target);
}

// 0 by 0 when there is no renderer.
SDL_Point RenderDevice::OutputSize() const {
    SDL_Point size{0, 0};
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    return size;
}

void RenderDevice::SetView(const SDL_Rect& view) {
    _view = view;
    // From here on SDL coordinates count from the view's corner, not the target's.
    SDL_RenderSetViewport(_renderer, &_view);
}

SDL_Color RenderDevice::ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

std::uint32_t RenderDevice::Pack(Color c) {
    return static_cast<std::uint32_t>(Byte(c.r)) << 24 | static_cast<std::uint32_t>(Byte(c.g)) << 16 |
           static_cast<std::uint32_t>(Byte(c.b)) << 8 | Byte(c.a);
}

// ---------------------------------------------------------------- textures

std::unique_ptr<Texture> RenderDevice::CreateTexture(int width, int height, TextureAccess access) {
    // Drawn in memory, pixels need no SDL copy unless SDL must draw them (rotated, sheared).
    if (InMemory()) return Texture::InMemory(width, height, access, _owner);
    // Any access other than Streaming becomes a static texture.
    int sdlAccess = access == TextureAccess::Streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, sdlAccess, width, height);
    return Texture::Adopt(t, width, height, access, _owner);
}

std::unique_ptr<Texture> RenderDevice::CreateTexture(const std::uint32_t* rgba, int width, int height) {
    auto texture = CreateTexture(width, height, TextureAccess::Static);
    // The pitch is exactly width * 4 bytes, so the caller's rows must follow each other without
    // padding.
    if (texture) texture->UpdatePixels(rgba, width * 4);
    return texture;
}

std::unique_ptr<Texture> RenderDevice::CreateTexture(std::vector<std::uint32_t> rgba, int width, int height) {
    auto texture = CreateTexture(width, height, TextureAccess::Static);
    if (texture) texture->UpdatePixels(std::move(rgba));
    return texture;
}

// ---------------------------------------------------------------- drawing

void RenderDevice::DrawTexture(const Texture& texture, const SDL_Rect& src, const Affine2& localToPixels,
                               const Rect& local, Color tint, bool flipX, bool flipY) {
    // Returning before the flush leaves a pending background pending, since nothing is drawn over
    // it.
    if (!texture.IsValid() || tint.a <= 0 || src.w <= 0 || src.h <= 0) return;
    FlushBackground();
    // u and v are the rectangle's horizontal and vertical edges in target pixels, and their
    // lengths are its drawn size.
    Vec2 u = localToPixels.ApplyVector({local.width, 0});
    Vec2 v = localToPixels.ApplyVector({0, local.height});
    float w = u.Length(), h = v.Length();
    if (w < 1e-3f || h < 1e-3f) return;
    // This is the cosine of the angle between the edges, close to zero for a right angle. With u =
    // (100, 0) and v = (10, 50) it is about 0.2, so the quad is sheared and needs triangles.
    if (std::fabs(Vec2::Dot(u, v)) / (w * h) < 1e-3f) {
        DrawTurned(texture, src, localToPixels.Apply(local.Center()), u, v, ToSdl(tint), flipX, flipY);
        return;
    }
    DrawSheared(texture, src, localToPixels, local, ToSdl(tint), flipX, flipY);
}

void RenderDevice::DrawTextureAt(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst,
                                 Color tint) {
    if (!texture.IsValid() || tint.a <= 0 || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    FlushBackground();
    SDL_Color c = ToSdl(tint);
    // Blending in memory is tried first; when it declines, the draw goes on through an SDL
    // texture.
    if (InMemory() && texture.Image() && BlendImage(texture, src, dst, 0, c)) return;
    SDL_Texture* native = NativeOf(texture);
    if (!native) return;
    // Colour and alpha modulation stay set on an SDL texture, so they are written before each
    // copy.
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    SDL_RenderCopy(_renderer, native, &src, &dst);
}

void RenderDevice::DrawTurned(const Texture& texture, const SDL_Rect& src, Vec2 center, Vec2 u, Vec2 v, SDL_Color c,
                              bool flipX, bool flipY) {
    // Rotation and scale only: one copy, which filters well on every backend.
    float w = u.Length(), h = v.Length();
    float angle = std::atan2(u.y, u.x);
    // The direction in which the image's rows advance once it is turned by angle.
    Vec2 down{-std::sin(angle), std::cos(angle)};
    bool mirrored = Vec2::Dot(down, v) > 0;  // local up should point against the image's down
    // A flip asked for and a mirroring transform cancel out, so the vertical flip is set only when
    // exactly one of them holds.
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | ((flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
    if (_software) {
        // Upside down is both flips, which the aligned path can keep in its copy.
        bool upright = Zero(angle), turned = Zero(std::fabs(angle) - PI);
        int both = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
        // A half turn equals both flips, and the XOR folds it into those already asked for: a
        // horizontal flip turned by 180 degrees becomes a vertical flip alone.
        if ((upright || turned) && DrawAligned(texture, src, center, {w, h}, turned ? flip ^ both : flip, c)) return;
    }
    if (BlendTurned(texture, src, center, u, v, flipX, flipY, c)) return;
    SDL_Texture* native = NativeOf(texture);
    if (!native) return;
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    // The rectangle before rotation. With a null pivot SDL turns it about its own centre, which is
    // why it is built around center.
    SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
    SDL_RenderCopyExF(_renderer, native, &src, &dst, angle * RAD_TO_DEG, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::DrawSheared(const Texture& texture, const SDL_Rect& src, const Affine2& localToPixels,
                               const Rect& local, SDL_Color c, bool flipX, bool flipY) {
    // Two textured triangles.
    SDL_Texture* native = NativeOf(texture);
    if (!native) return;
    // SDL_RenderGeometry wants texture coordinates from 0 to 1, so the source pixels are divided
    // by the full texture size.
    float u0 = static_cast<float>(src.x) / texture.Width(), u1 = static_cast<float>(src.x + src.w) / texture.Width();
    float v0 = static_cast<float>(src.y) / texture.Height(), v1 = static_cast<float>(src.y + src.h) / texture.Height();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    auto vertex = [&](Vec2 p, float tu, float tv) {
        Vec2 q = localToPixels.Apply(p);
        return SDL_Vertex{{q.x, q.y}, c, {tu, tv}};
    };
    // Local y points up while image rows run down, so the YMax corners take v0, the top of the
    // source.
    SDL_Vertex quad[4] = {vertex({local.x, local.YMax()}, u0, v0), vertex({local.XMax(), local.YMax()}, u1, v0),
                          vertex({local.XMax(), local.y}, u1, v1), vertex({local.x, local.y}, u0, v1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // The tint is already in the vertex colours; modulation left from an earlier copy would apply
    // it twice.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    SDL_RenderGeometry(_renderer, native, quad, 4, indices, 6);
}

// Draws nothing yet. A second call before the flush replaces the first colour, and the alpha is
// forced to opaque.
void RenderDevice::BeginBackground(Color color) {
    _background = ToSdl(color);
    _background->a = 255;
}

void RenderDevice::FlushBackground() {
    if (!_background) return;
    SDL_Color bg = *_background;
    _background.reset();
    // Starts at 0, 0 rather than at the view's corner because the viewport already shifts drawing
    // there.
    SDL_Rect all{0, 0, _view.w, _view.h};
    if (InMemory()) {
        FillInMemory(all, bg);
        return;
    }
    // Replaced rather than blended: a software renderer then fills at memory speed.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(_renderer, &all);
    // Untextured triangles use this mode too, so leaving it off would make their soft edges
    // opaque.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Triangles fan out from the first point, which covers the shape correctly only if it is convex.
// Either winding works.
void RenderDevice::FillConvex(const std::vector<Vec2>& pixels, Color color, bool antialias) {
    std::size_t n = pixels.size();
    if (n < 3 || color.a <= 0) return;
    SDL_Color solid = ToSdl(color);
    float x0, y0, x1, y1;
    // FillAligned is called with any background still pending; the flush below is for the triangle
    // path.
    if (_software && AxisAligned(pixels, x0, y0, x1, y1) && FillAligned(x0, y0, x1, y1, solid, antialias)) return;
    FlushBackground();
    // The same colour at zero alpha, so the edge fades out without drifting towards black.
    SDL_Color clear{solid.r, solid.g, solid.b, 0};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    if (!antialias) {
        for (Vec2 p : pixels) vertices.push_back({{p.x, p.y}, solid, {0, 0}});
        for (std::size_t i = 1; i + 1 < n; ++i) indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    } else {
        // Inner polygon half a pixel in, outer half a pixel out; the band between fades to clear.
        float area = 0;
        // Twice the signed area; only its sign matters. The square (0,0), (10,0), (10,10), (0,10)
        // gives 200, so outward is 1 and its first edge gets the normal (0, -1), away from the
        // inside.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) area += pixels[j].x * pixels[i].y - pixels[i].x * pixels[j].y;
        float outward = area > 0 ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 prev = pixels[(i + n - 1) % n], cur = pixels[i], next = pixels[(i + 1) % n];
            auto normal = [&](Vec2 a, Vec2 b) {
                Vec2 e = b - a;
                float len = e.Length();
                // A repeated point gives a zero normal instead of a division by zero.
                return len > 1e-6f ? Vec2{e.y, -e.x} * (outward / len) : Vec2{};
            };
            Vec2 n0 = normal(prev, cur), n1 = normal(cur, next);
            Vec2 m = n0 + n1;
            float ml = m.Length();
            // Where the outline turns straight back the two normals cancel, and the first one is
            // used.
            Vec2 dir = ml > 1e-6f ? m / ml : n0;
            // Dividing by this cosine keeps the band half a pixel from both edges. At a right
            // angle it is 0.707, so the corner moves 0.707 pixels; the floor of 0.35 caps that at
            // about 1.43.
            float cosHalf = std::max(Vec2::Dot(dir, n1), 0.35f);  // limit the miter on sharp corners
            Vec2 off = dir * (0.5f / cosHalf);
            Vec2 in = cur - off, out = cur + off;
            // The indices below rely on this order: point i has its inner vertex at 2i and its
            // outer one at 2i + 1.
            vertices.push_back({{in.x, in.y}, solid, {0, 0}});
            vertices.push_back({{out.x, out.y}, clear, {0, 0}});
        }
        for (std::size_t i = 1; i + 1 < n; ++i)
            indices.insert(indices.end(), {0, static_cast<int>(2 * i), static_cast<int>(2 * i + 2)});
        // Two triangles per edge fill the band, and the modulo joins the last point to the first.
        for (std::size_t i = 0; i < n; ++i) {
            int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
            indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Each three points are one triangle, with hard edges. Points left over are ignored: 7 points draw
// two triangles.
void RenderDevice::FillTriangles(const std::vector<Vec2>& pixels, Color color) {
    if (pixels.size() < 3 || color.a <= 0) return;
    FlushBackground();
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(pixels.size());
    for (Vec2 p : pixels) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size() / 3 * 3), nullptr, 0);
}

// ---------------------------------------------------------------- text

const TextImage* RenderDevice::Text(const TextKey& key, bool keep) {
    if (key.text.empty()) return nullptr;
    if (auto it = _text.find(key); it != _text.end()) {
        it->second.lastUsed = _frame;
        // Once kept, a text stays kept, even if later calls don't ask for it.
        it->second.kept = it->second.kept || keep;
        return &it->second;
    }
    // Faces opened only to render kept text are closed again: that text never needs them again, and
    // a face of the game's family holds about half a megabyte once it has rendered something.
    bool open = FontStore::IsOpen(key.face, key.pixelSize, key.bold);
    // Without an outline this counts as open, so there is no outline face to close afterwards.
    bool outlineOpen = key.outline <= 0 || FontStore::IsOpen(key.face, key.pixelSize, key.bold, key.outline);
    TextImage image = Render(key);
    if (keep && !open) FontStore::Close(key.face, key.pixelSize, key.bold);
    if (keep && !outlineOpen) FontStore::Close(key.face, key.pixelSize, key.bold, key.outline);
    // A failed render is not cached, so the next call tries again.
    if (!image.texture) return nullptr;
    image.lastUsed = _frame;
    image.kept = keep;
    // Evicting before the insert means the new entry can't be dropped by it. The returned pointer
    // refers to the cache entry and ends with it.
    if (_text.size() >= TEXT_CACHE_LIMIT) Evict();
    return &(_text[key] = std::move(image));
}

TextImage RenderDevice::Render(const TextKey& key) {
    TTF_Font* font = FontStore::Get(key.face, key.pixelSize, key.bold);
    if (!font) return {};
    // If the outline face can't be had, the text is rendered plain.
    TTF_Font* outlineFont = key.outline > 0 ? FontStore::Get(key.face, key.pixelSize, key.bold, key.outline) : nullptr;

    auto measure = [&](std::string_view s) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a view into the text doesn't guarantee.
        std::string text(s);
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
    };
    auto lines = TextLayout::BreakLines(key.text, static_cast<float>(key.wrapPixels), measure);
    int outline = outlineFont ? key.outline : 0;
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const auto& line : lines) {
        SDL_Surface* surface = nullptr;
        if (outlineFont) {
            surface = RenderLine(outlineFont, line, Unpack(key.outlineColor));
            if (SDL_Surface* inner = RenderLine(font, line, Unpack(key.color))) {
                // The outlined glyphs reach out by outline pixels on each side, so the inner text
                // is shifted by that much to sit in the middle.
                if (surface) Over(inner, surface, outline, outline);
                SDL_FreeSurface(inner);
            }
        } else {
            surface = RenderLine(font, line, Unpack(key.color));
        }
        if (surface) width = std::max(width, surface->w);
        // Null surfaces are stored too: the index is the line number, so a blank line still takes
        // up its height.
        rendered.push_back(surface);
    }
    float skip = TTF_FontLineSkip(font) * key.lineSpacingPercent / 100.0f;
    // The last line needs its full font height rather than a skip. Three lines with a skip of 30,
    // a font height of 22 and an outline of 2 give 60 + 22 + 4 = 86.
    int height = static_cast<int>(std::ceil(skip * (lines.size() - 1))) + TTF_FontHeight(font) + 2 * outline;
    TextImage image;
    if (width > 0 && height > 0) {
        if (SDL_Surface* block = NewSurface(width, height)) {
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                if (!rendered[i]) continue;
                int x = key.align == TextAlign::Left     ? 0
                        : key.align == TextAlign::Right ? width - rendered[i]->w
                                                        : (width - rendered[i]->w) / 2;
                // Rounded from the exact offset of each line, so errors don't add up: a skip of
                // 22.5 puts lines at 0, 23 and 45.
                int y = static_cast<int>(std::lround(skip * i));
                Over(rendered[i], block, x, y);
            }
            if (InMemory()) {
                image.texture = Texture::InMemory(width, height, TextureAccess::Static, _owner);
                image.texture->SetImage(KeptImage(block));
            } else {
                SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, block);
                image.texture = Texture::Adopt(t, width, height, TextureAccess::Static, _owner);
            }
            image.width = width;
            image.height = height;
            // Both kinds of texture hold their own copy of the pixels by now.
            SDL_FreeSurface(block);
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    // Has no texture when no line gave any pixels, which Text reports as null.
    return image;
}

void RenderDevice::EndFrame() {
    // Advanced before evicting, so text drawn in the frame just ended already has an age of 1.
    ++_frame;
    _copies.EndFrame();
    Evict();
}

void RenderDevice::Evict() {
    // Text last drawn in frame 10 goes once the counter reaches 101, unless it is kept.
    std::erase_if(_text, [&](const auto& entry) {
        return !entry.second.kept && _frame - entry.second.lastUsed > TEXT_KEEP_FRAMES;
    });
    // Kept texts count towards this limit although neither pass removes them.
    if (_text.size() < TEXT_CACHE_LIMIT) return;
    // Still too many distinct texts alive: keep only those drawn this frame.
    std::erase_if(_text,
                  [&](const auto& entry) { return !entry.second.kept && entry.second.lastUsed < _frame; });
}

}  // namespace engine
