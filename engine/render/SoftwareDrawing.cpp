// The parts of the device that only drawing in software uses: draws placed on whole pixels, the
// engine's own blending into a surface it owns (RunImage), and whole-pixel fills.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/RunImage.h"

namespace engine {
namespace {

// A turned draw of soft art taking at most this many texels a pixel (painted at half detail, its
// paint scale rounded up by up to a third of an octave) is sampled at half resolution, when at least
// this many pixels wide and high: a small one is not worth its scratch image.
constexpr float HALVED_DENSITY = 0.65f;
constexpr int HALVED_LEAST = 32;
// A turned draw smaller than this many pixels (a confetti piece) is sampled every frame: it costs
// little, and most such pieces tumble, so asking after a copy for each would only churn the asks.
constexpr int TURNED_COPY_LEAST = 64 * 64;

// A straight-alpha ARGB colour times a draw's tint.
SDL_Color Tinted(std::uint32_t argb, SDL_Color tint) {
    auto times = [&](int shift, std::uint8_t by) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * by + 127) / 255);
    };
    return {times(16, tint.r), times(8, tint.g), times(0, tint.b), times(24, tint.a)};
}

}  // namespace

bool RenderDevice::DrawAligned(const Texture& texture, const SDL_Rect& src, Vec2 center, Vec2 size, int flip,
                               SDL_Color tint) {
    int w = NearOwnSize(size.x, src.w) ? src.w : static_cast<int>(std::lround(size.x));
    int h = NearOwnSize(size.y, src.h) ? src.h : static_cast<int>(std::lround(size.y));
    if (w <= 0 || h <= 0) return true;
    SDL_Rect dst{static_cast<int>(std::lround(center.x - w * 0.5f)), static_cast<int>(std::lround(center.y - h * 0.5f)), w, h};
    if (InMemory() && texture.Image() && BlendImage(texture, src, dst, flip, tint)) return true;
    SDL_Texture* native = NativeOf(texture);
    if (!native) return true;
    std::uint32_t rgb = static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b;
    if (w == src.w && h == src.h && flip == 0 && rgb == 0xFFFFFF) {
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, tint.a);
        return SDL_RenderCopy(_renderer, native, &src, &dst) == 0;
    }
    return false;
}

bool RenderDevice::BlendImage(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, int flip,
                              SDL_Color tint) {
    const RunImage& image = *texture.Image();
    std::uint32_t rgb = static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b;
    bool whole = src.x == 0 && src.y == 0 && src.w == image.Width() && src.h == image.Height();
    bool plain = whole && dst.w == src.w && dst.h == src.h && flip == 0 && rgb == 0xFFFFFF;
    auto make = [&] { return image.Transformed(src, dst.w, dst.h, flip, rgb); };
    bool doubled = whole && dst.w == 2 * src.w && dst.h == 2 * src.h && flip == 0 && rgb == 0xFFFFFF;
    if (doubled && texture.Access() == TextureAccess::Streaming) {
        SDL_RenderFlush(_renderer);
        image.BlendDoubledInto(_target, _view.x + dst.x, _view.y + dst.y, _view, tint.a);
        return true;
    }
    std::uint32_t uniform = 0;
    if (!plain && image.UniformIn(src, uniform)) {
        FillInMemory(dst, Tinted(uniform, tint));
        return true;
    }
    // The whole image mirrored at its own size, or a part at its own size or one that stretches
    // without resampling, needs no copy. A tinted image keeps its tinted copy: tinting its opaque
    // pixels on every frame costs more than copying them.
    if (!plain && whole && dst.w == src.w && dst.h == src.h && rgb == 0xFFFFFF) {
        SDL_RenderFlush(_renderer);
        image.BlendInto(_target, _view.x + dst.x, _view.y + dst.y, _view, tint.a, flip);
        return true;
    }
    if (!plain && flip == 0) {
        SDL_Rect at{_view.x + dst.x, _view.y + dst.y, dst.w, dst.h};
        SDL_RenderFlush(_renderer);
        if (image.BlendPartInto(_target, at, src, _view, rgb, tint.a)) return true;
    }
    const RunImage* drawn = &image;
    if (!plain) {
        ScaledCopies::Key key{texture.Serial(), texture.Version(), src.x, src.y, src.w, src.h, dst.w, dst.h, flip, rgb};
        drawn = texture.Access() == TextureAccess::Streaming ? nullptr : _copies.Find(key);
        // Rewritten every frame (a kept copy would be stale at the next), or drawn so only once (a
        // widget growing or shrinking): sampled straight into the target, no copy made.
        if (!drawn && (texture.Access() == TextureAccess::Streaming || !_copies.AskedBefore(key))) {
            BlendStretched(image, src, dst, flip, rgb, tint.a);
            return true;
        }
        // A copy is made whole, off-screen parts too: one far larger than the view goes to SDL, which clips.
        if (!drawn && static_cast<long long>(dst.w) * dst.h > 2LL * _view.w * _view.h) return false;
        if (!drawn) drawn = &_copies.Add(key, make());
    }
    // What SDL has queued lies under this image.
    SDL_RenderFlush(_renderer);
    drawn->BlendInto(_target, _view.x + dst.x, _view.y + dst.y, _view, tint.a);
    return true;
}

void RenderDevice::BlendStretched(const RunImage& image, const SDL_Rect& src, const SDL_Rect& dst, int flip,
                                  std::uint32_t rgb, std::uint8_t alpha) {
    // The target's pixel x shows the part's point (x − left) · src.w / dst.w, mirrored when flipped.
    float kx = static_cast<float>(src.w) / static_cast<float>(dst.w);
    float ky = static_cast<float>(src.h) / static_cast<float>(dst.h);
    float left = static_cast<float>(_view.x + dst.x), top = static_cast<float>(_view.y + dst.y);
    RunImage::Mapping map;
    bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
    map.xx = mirrorX ? -kx : kx, map.x0 = mirrorX ? src.w + left * kx : -left * kx;
    map.yy = mirrorY ? -ky : ky, map.y0 = mirrorY ? src.h + top * ky : -top * ky;
    SDL_Rect box{_view.x + dst.x, _view.y + dst.y, dst.w, dst.h}, clip;
    if (!SDL_IntersectRect(&box, &_view, &clip)) return;
    SDL_RenderFlush(_renderer);
    image.BlendMappedInto(_target, clip, src, map, rgb, alpha);
}

// SDL's software renderer turns an image by scaling it, rotating that into a new surface and
// blending the result, every frame; this samples the image once per pixel it covers.
bool RenderDevice::BlendTurned(const Texture& texture, const SDL_Rect& src, Vec2 center, Vec2 u, Vec2 v,
                               bool flipX, bool flipY, SDL_Color tint) {
    if (!InMemory() || !texture.Image()) return false;
    float det = u.x * v.y - v.x * u.y;
    if (std::fabs(det) < 1e-6f) return true;
    // The image's x runs along u and its rows down against v, from the corner at -u/2 + v/2.
    float sa = flipX ? -1.0f : 1.0f, sb = flipY ? -1.0f : 1.0f;
    float w = static_cast<float>(src.w), h = static_cast<float>(src.h);
    Vec2 origin{-static_cast<float>(_view.x) - center.x, -static_cast<float>(_view.y) - center.y};
    RunImage::Mapping map;
    map.xx = w * sa * v.y / det, map.yx = -w * sa * v.x / det;
    map.x0 = w * (0.5f + sa * (v.y * origin.x - v.x * origin.y) / det);
    map.xy = h * sb * u.y / det, map.yy = -h * sb * u.x / det;
    map.y0 = h * (0.5f - sb * (u.x * origin.y - u.y * origin.x) / det);
    // Only the rows and columns the turned rectangle covers, inside the view.
    float reachX = 0.5f * (std::fabs(u.x) + std::fabs(v.x)) + 1,
          reachY = 0.5f * (std::fabs(u.y) + std::fabs(v.y)) + 1;
    SDL_Rect box{_view.x + static_cast<int>(std::floor(center.x - reachX)),
                 _view.y + static_cast<int>(std::floor(center.y - reachY)),
                 static_cast<int>(std::ceil(2 * reachX)) + 1, static_cast<int>(std::ceil(2 * reachY)) + 1};
    SDL_Rect clip;
    if (!SDL_IntersectRect(&box, &_view, &clip)) return true;
    std::uint32_t rgb =
        static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b;
    SDL_RenderFlush(_renderer);
    // Soft art drawn well above its texture's density (a glow turning behind a prize) loses nothing
    // to samples taken every other pixel and doubled, and costs a quarter of the samples.
    bool magnified = texture.Soft() && std::hypot(map.xx, map.xy) <= HALVED_DENSITY &&
                     std::hypot(map.yx, map.yy) <= HALVED_DENSITY;
    const RunImage& image = *texture.Image();
    if (magnified && clip.w >= HALVED_LEAST && clip.h >= HALVED_LEAST) {
        image.BlendMappedHalvedInto(_target, clip, src, map, rgb, tint.a);
        return true;
    }
    // A turned sprite that holds still (a wheel's highlight on the prize, a stopped pointer) is drawn
    // from a copy once it has come the same for a few frames: blending skips its clear pixels and
    // copies its opaque ones, where sampling reads four texels for each.
    ScaledCopies::Key key{
        texture.Serial(), texture.Version(), src.x, src.y, src.w, src.h, clip.w, clip.h, 0, rgb};
    key.turn = {std::bit_cast<std::uint32_t>(map.x0), std::bit_cast<std::uint32_t>(map.y0),
                std::bit_cast<std::uint32_t>(map.xx), std::bit_cast<std::uint32_t>(map.xy),
                std::bit_cast<std::uint32_t>(map.yx), std::bit_cast<std::uint32_t>(map.yy),
                static_cast<std::uint32_t>(clip.x),   static_cast<std::uint32_t>(clip.y)};
    const RunImage* copy = nullptr;
    if (clip.w * clip.h >= TURNED_COPY_LEAST) {
        copy = _copies.Find(key);
        if (!copy && _copies.AskedBefore(key)) copy = &_copies.Add(key, image.Turned(clip, src, map, rgb));
    }
    if (copy)
        copy->BlendInto(_target, clip.x, clip.y, clip, tint.a);
    else
        image.BlendMappedInto(_target, clip, src, map, rgb, tint.a);
    return true;
}

bool RenderDevice::FillAligned(float x0, float y0, float x1, float y1, SDL_Color color, bool antialias) {
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, static_cast<float>(_view.w)), y1 = std::min(y1, static_cast<float>(_view.h));
    if (x1 <= x0 || y1 <= y0) return true;
    bool backdrop = color.a == 255 && x0 <= 0 && y0 <= 0 && x1 >= _view.w && y1 >= _view.h;
    if (backdrop) _background.reset();
    FlushBackground();
    if (!antialias) {
        auto round = [](float v) { return static_cast<int>(std::lround(v)); };
        FillPixels(round(x0), round(y0), round(x1) - round(x0), round(y1) - round(y0), color, 1);
        return true;
    }
    int ix0 = static_cast<int>(std::ceil(x0)), iy0 = static_cast<int>(std::ceil(y0));
    int ix1 = static_cast<int>(std::floor(x1)), iy1 = static_cast<int>(std::floor(y1));
    if (ix1 <= ix0 || iy1 <= iy0) return false;
    float left = ix0 - x0, right = x1 - ix1, top = iy0 - y0, bottom = y1 - iy1;
    FillPixels(ix0, iy0, ix1 - ix0, iy1 - iy0, color, 1);
    FillPixels(ix0 - 1, iy0, 1, iy1 - iy0, color, left);
    FillPixels(ix1, iy0, 1, iy1 - iy0, color, right);
    FillPixels(ix0, iy0 - 1, ix1 - ix0, 1, color, top);
    FillPixels(ix0, iy1, ix1 - ix0, 1, color, bottom);
    FillPixels(ix0 - 1, iy0 - 1, 1, 1, color, left * top);
    FillPixels(ix1, iy0 - 1, 1, 1, color, right * top);
    FillPixels(ix0 - 1, iy1, 1, 1, color, left * bottom);
    FillPixels(ix1, iy1, 1, 1, color, right * bottom);
    return true;
}

void RenderDevice::FillPixels(int x, int y, int w, int h, SDL_Color color, float coverage) {
    auto alpha = static_cast<std::uint8_t>(std::lround(color.a * std::clamp(coverage, 0.0f, 1.0f)));
    if (w <= 0 || h <= 0 || alpha == 0) return;
    if (InMemory()) {
        SDL_Color c{color.r, color.g, color.b, alpha};
        FillInMemory({x, y, w, h}, c);
        return;
    }
    // An opaque fill replaces what is under it: SDL then fills whole rows at memory speed.
    bool opaque = alpha == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, alpha);
    SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(_renderer, &rect);
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void RenderDevice::FillInMemory(const SDL_Rect& rect, SDL_Color color) {
    SDL_Rect view{0, 0, _view.w, _view.h}, part;
    if (!SDL_IntersectRect(&rect, &view, &part)) return;
    SDL_RenderFlush(_renderer);
    std::uint32_t argb = static_cast<std::uint32_t>(color.a) << 24 | static_cast<std::uint32_t>(color.r) << 16 |
                         static_cast<std::uint32_t>(color.g) << 8 | color.b;
    RunImage::Fill(_target, {_view.x + part.x, _view.y + part.y, part.w, part.h}, argb);
}

SDL_Texture* RenderDevice::NativeOf(const Texture& texture) {
    if (SDL_Texture* native = texture.Native()) return native;
    const RunImage* image = texture.Image();
    if (!image || !texture.BelongsTo(_owner)) return nullptr;
    int access = texture.Access() == TextureAccess::Streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, access, image->Width(), image->Height());
    if (!made) return nullptr;
    std::vector<std::uint32_t> argb = image->Straight();
    SDL_UpdateTexture(made, nullptr, argb.data(), image->Width() * 4);
    texture.AttachNative(made);
    return made;
}

}  // namespace engine
