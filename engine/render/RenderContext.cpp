#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

bool IsConvex(const std::vector<Vec2>& p) {
    std::size_t n = p.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (std::fabs(cross) < 1e-9f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Ear clipping: triangles of a simple polygon as consecutive point triples.
std::vector<Vec2> Triangulate(std::vector<Vec2> p) {
    std::vector<Vec2> out;
    float area = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    if (area < 0) std::reverse(p.begin(), p.end());
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (Vec2 q : p) {
                if (q == a || q == b || q == c) continue;
                if (cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: give up on what is left
    }
    if (p.size() == 3) out.insert(out.end(), {p[0], p[1], p[2]});
    return out;
}

// Screen pixels per sprite pixel for a drawing whose local units map to pixels by m and that
// spends unitsX × unitsY local units on each sprite pixel.
float WantedScale(const Affine2& m, float unitsX, float unitsY) {
    Vec2 axis = m.AxisScale();
    return std::max(axis.x * std::fabs(unitsX), axis.y * std::fabs(unitsY));
}

// The pixel edges of a nine-slice's three spans along one axis, from their edges in pixels: the
// ends rounded, and a border near its texels' size kept at exactly that size, as an upright draw
// keeps a sprite near its own size, so the corners are not resampled. The parts then meet without a
// gap or an overlap at any position. False when the borders would cross.
bool SnapSlices(const float edges[4], int firstTexels, int lastTexels, int out[4]) {
    auto near = RenderDevice::NearOwnSize;
    out[0] = static_cast<int>(std::lround(edges[0]));
    out[3] = static_cast<int>(std::lround(edges[3]));
    out[1] = near(edges[1] - edges[0], firstTexels) ? out[0] + firstTexels
                                                    : static_cast<int>(std::lround(edges[1]));
    out[2] =
        near(edges[3] - edges[2], lastTexels) ? out[3] - lastTexels : static_cast<int>(std::lround(edges[2]));
    return out[0] <= out[1] && out[1] <= out[2] && out[2] <= out[3];
}

SDL_Rect SourceRect(const Sprite& sprite, const Rect& region) {
    // Both edges rounded, so neighbouring regions (nine-slice patches) share their seams.
    float s = sprite.TextureScale();
    float top = sprite.Size().y - region.YMax();
    int x0 = static_cast<int>(std::lround(region.x * s)), x1 = static_cast<int>(std::lround(region.XMax() * s));
    int y0 = static_cast<int>(std::lround(top * s)), y1 = static_cast<int>(std::lround((top + region.height) * s));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Pixels per local unit text drawn by m in a space of spacePpu pixels per unit is rendered at: the
// space's density, quantised over the transform's scale so that a scale tween reuses a handful of
// images instead of making one per frame.
float RasterDensity(const Affine2& m, float spacePpu) {
    float rel = spacePpu > 0 ? m.AxisScale().y / spacePpu : 1;
    return spacePpu * std::max(0.25f, std::round(rel * 4) / 4);
}

TextKey KeyFor(std::string_view text, const TextStyle& style, float rasterPpu) {
    TextKey key;
    key.text = std::string(text);
    key.pixelSize =
        std::max(1, static_cast<int>(std::lround(std::max(style.size * rasterPpu, style.minPixels))));
    key.bold = style.bold;
    key.face = style.face;
    key.align = style.align;
    key.wrapPixels = style.maxWidth > 0 ? static_cast<int>(std::lround(style.maxWidth * rasterPpu)) : 0;
    key.outline = style.outlineWidth > 0
                      ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * rasterPpu)))
                      : 0;
    key.lineSpacingPercent = static_cast<int>(std::lround(style.lineSpacing * 100));
    if (key.outline > 0) {
        // Outlined text is rendered in its colours and drawn untinted but for its alpha.
        key.color = RenderDevice::Pack(style.color.WithAlpha(1));
        key.outlineColor = RenderDevice::Pack(style.outlineColor);
    }
    return key;
}

// What drawing text renders: the image's key, local units per image pixel, and the draw's tint.
struct TextRaster {
    TextKey key;
    float unitsPerPixel = 1;
    Color tint;
};

TextRaster RasterFor(std::string_view text, const Affine2& m, float spacePpu, const TextStyle& style) {
    float rasterPpu = RasterDensity(m, spacePpu);
    TextRaster raster{KeyFor(text, style, rasterPpu), 1 / rasterPpu, style.color};
    if (raster.key.outline > 0) raster.tint = Color::White().WithAlpha(style.color.a);
    return raster;
}

}  // namespace

RenderContext::RenderContext(RenderDevice& device, const Affine2& spaceToPixels, Vec2 screenSize)
    : _device(&device), _toPixels(spaceToPixels), _screen(screenSize) {}

Affine2 RenderContext::ScreenSpace(Vec2 screenSize) {
    return Affine2::Translate({0, screenSize.y}) * Affine2::Scale({1, -1});
}

float RenderContext::PixelsPerUnit() const { return _toPixels.AxisScale().y; }

// ---------------------------------------------------------------- shapes

void RenderContext::FillRect(const Rect& rect, const Color& color) { FillRect(Affine2::Identity(), rect, color); }

void RenderContext::FillRect(const Affine2& transform, const Rect& local, const Color& color) {
    Affine2 m = _toPixels * transform;
    _device->FillConvex({m.Apply(local.Min()), m.Apply({local.XMax(), local.y}), m.Apply(local.Max()),
                         m.Apply({local.x, local.YMax()})},
                        color);
}

void RenderContext::FillCircle(Vec2 center, float radius, const Color& color) {
    float px = radius * PixelsPerUnit();
    if (px <= 0) return;
    int segments = std::clamp(static_cast<int>(px * 0.8f), 12, 192);
    std::vector<Vec2> points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float t = 6.2831853f * i / segments;
        points.push_back(_toPixels.Apply(center + Vec2{std::cos(t), std::sin(t)} * radius));
    }
    _device->FillConvex(points, color);
}

void RenderContext::FillPolygon(const std::vector<Vec2>& points, const Color& color) {
    if (points.size() < 3) return;
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    for (Vec2 p : points) pixels.push_back(_toPixels.Apply(p));
    if (IsConvex(pixels)) {
        _device->FillConvex(pixels, color);
    } else {
        _device->FillTriangles(Triangulate(std::move(pixels)), color);
    }
}

void RenderContext::DrawLine(Vec2 a, Vec2 b, float width, const Color& color) {
    Vec2 pa = _toPixels.Apply(a), pb = _toPixels.Apply(b);
    Vec2 d = pb - pa;
    float len = d.Length();
    if (len < 1e-4f) return;
    float half = std::max(width * PixelsPerUnit(), 1.0f) * 0.5f;
    Vec2 n = Vec2{-d.y, d.x} * (half / len);
    _device->FillConvex({pa + n, pb + n, pb - n, pa - n}, color);
}

// ---------------------------------------------------------------- sprites

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2& transform, const Color& tint, bool flipX,
                               bool flipY) {
    Vec2 size = sprite.WorldSize();
    Rect local{-sprite.Pivot().x * size.x, -sprite.Pivot().y * size.y, size.x, size.y};
    DrawSprite(sprite, transform, local, tint, flipX, flipY);
}

// A flat sprite is its colour over the drawn rectangle: filled, rather than a few pixels stretched
// over it (in software, a texture stretched past the screen is made whole before it is clipped).
bool RenderContext::DrawFlat(const Sprite& sprite, const Affine2& transform, const Rect& local,
                             const Color& tint) {
    if (!sprite.IsFlat()) return false;
    Color c = sprite.FlatColor();
    FillRect(transform, local, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    return true;
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2& transform, const Rect& local, const Color& tint,
                               bool flipX, bool flipY) {
    if (DrawFlat(sprite, transform, local, tint)) return;
    Texture* texture = sprite.TextureFor(*_device, WantedScale(_toPixels * transform, local.width / sprite.Size().x,
                                                               local.height / sprite.Size().y));
    if (!texture) return;
    _device->DrawTexture(*texture, {0, 0, texture->Width(), texture->Height()}, _toPixels * transform, local, tint,
                         flipX, flipY);
    if (sprite.IsLayered()) DrawOverlays(sprite, transform, local, tint, flipX, flipY);
}

// Each overlay into its place within the drawn rectangle, mirrored with it.
void RenderContext::DrawOverlays(const Sprite& sprite, const Affine2& transform, const Rect& local,
                                 const Color& tint, bool flipX, bool flipY) {
    float kx = local.width / sprite.Size().x, ky = local.height / sprite.Size().y;
    for (const Sprite::Overlay& overlay : sprite.Overlays()) {
        const Rect& at = overlay.at;
        float x = flipX ? local.XMax() - at.XMax() * kx : local.x + at.x * kx;
        float y = flipY ? local.y + at.y * ky : local.YMax() - at.YMax() * ky;
        DrawSprite(*overlay.sprite, transform, {x, y, at.width * kx, at.height * ky}, tint, flipX, flipY);
    }
}

void RenderContext::DrawSpriteRegion(const Sprite& sprite, const Rect& region, const Affine2& transform,
                                     const Rect& local, const Color& tint) {
    if (region.width <= 0 || region.height <= 0) return;
    if (DrawFlat(sprite, transform, local, tint)) return;
    Texture* texture = sprite.TextureFor(*_device, WantedScale(_toPixels * transform, local.width / region.width,
                                                               local.height / region.height));
    if (texture) _device->DrawTexture(*texture, SourceRect(sprite, region), _toPixels * transform, local, tint);
}

void RenderContext::DrawSpriteSliced(const Sprite& sprite, const Affine2& transform, const Rect& local,
                                     const Color& tint, float unitsPerPixel) {
    const SpriteBorder& b = sprite.Border();
    if (b.IsZero() || sprite.IsFlat()) {
        DrawSprite(sprite, transform, local, tint);
        return;
    }
    Vec2 size = sprite.Size();
    // Borders in local units, shrunk evenly when the rectangle is smaller than both together.
    float l = b.left * unitsPerPixel, r = b.right * unitsPerPixel;
    float bo = b.bottom * unitsPerPixel, t = b.top * unitsPerPixel;
    if (l + r > local.width && l + r > 0) {
        float k = local.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > local.height && bo + t > 0) {
        float k = local.height / (bo + t);
        bo *= k;
        t *= k;
    }
    // The corners keep their size, so they decide how sharp the texture must be.
    Affine2 m = _toPixels * transform;
    Texture* texture = sprite.TextureFor(*_device, WantedScale(m, unitsPerPixel, unitsPerPixel));
    if (!texture) return;
    float xs[4] = {local.x, local.x + l, local.XMax() - r, local.XMax()};
    float ys[4] = {local.y, local.y + bo, local.YMax() - t, local.YMax()};
    float us[4] = {0, b.left, size.x - b.right, size.x};
    float vs[4] = {0, b.bottom, size.y - b.top, size.y};
    if (DrawSlicedOnPixels(sprite, *texture, m, xs, ys, us, vs, tint)) return;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            Rect src{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0) continue;
            _device->DrawTexture(*texture, SourceRect(sprite, src), m, dst, tint);
        }
    }
}

bool RenderContext::DrawSlicedOnPixels(const Sprite& sprite, const Texture& texture, const Affine2& m,
                                       const float xs[4], const float ys[4], const float us[4],
                                       const float vs[4], const Color& tint) {
    // Upright, unmirrored across and with local y up, as the UI is drawn; anything else goes part by part.
    if (std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f || !(m.a > 0) || !(m.d < 0)) return false;
    // The sources in the target's order: columns left to right, rows top to bottom.
    SDL_Rect src[3][3];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            src[row][col] =
                SourceRect(sprite, {us[col], vs[2 - row], us[col + 1] - us[col], vs[3 - row] - vs[2 - row]});
    int px[4], py[4];
    const float across[4] = {m.a * xs[0] + m.tx, m.a * xs[1] + m.tx, m.a * xs[2] + m.tx, m.a * xs[3] + m.tx};
    const float down[4] = {m.d * ys[3] + m.ty, m.d * ys[2] + m.ty, m.d * ys[1] + m.ty, m.d * ys[0] + m.ty};
    if (!SnapSlices(across, src[0][0].w, src[0][2].w, px) || !SnapSlices(down, src[0][0].h, src[2][0].h, py))
        return false;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect dst{px[col], py[row], px[col + 1] - px[col], py[row + 1] - py[row]};
            if (dst.w > 0 && dst.h > 0 && src[row][col].w > 0 && src[row][col].h > 0)
                _device->DrawTextureAt(texture, src[row][col], dst, tint);
        }
    return true;
}

void RenderContext::DrawSpriteTiled(const Sprite& sprite, const Affine2& transform, const Rect& local,
                                    const Color& tint, float unitsPerPixel) {
    Vec2 tile = sprite.Size() * unitsPerPixel;
    if (tile.x <= 0 || tile.y <= 0) return;
    if (DrawFlat(sprite, transform, local, tint)) return;
    Affine2 m = _toPixels * transform;
    Texture* texture = sprite.TextureFor(*_device, WantedScale(m, unitsPerPixel, unitsPerPixel));
    if (!texture) return;
    int columns = static_cast<int>(std::ceil(local.width / tile.x));
    int rows = static_cast<int>(std::ceil(local.height / tile.y));
    if (columns * rows > 4096) return;  // a mistake in the sizes, not a pattern
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            float x = local.x + col * tile.x, y = local.y + row * tile.y;
            float w = std::min(tile.x, local.XMax() - x), h = std::min(tile.y, local.YMax() - y);
            Rect region{0, 0, w / unitsPerPixel, h / unitsPerPixel};  // a cut tile keeps its bottom-left part
            _device->DrawTexture(*texture, SourceRect(sprite, region), m, {x, y, w, h}, tint);
        }
    }
}

// ---------------------------------------------------------------- textures

void RenderContext::DrawTexture(Texture& texture, const Rect& rect, const Color& tint) {
    DrawTexture(texture, Affine2::Identity(), rect, tint);
}

void RenderContext::DrawTexture(Texture& texture, const Affine2& transform, const Rect& local, const Color& tint) {
    _device->DrawTexture(texture, {0, 0, texture.Width(), texture.Height()}, _toPixels * transform, local, tint);
}

// ---------------------------------------------------------------- text

void RenderContext::DrawText(std::string_view text, Vec2 position, const TextStyle& style) {
    Vec2 size = MeasureText(text, style);
    float x = style.align == TextAlign::Left ? position.x : style.align == TextAlign::Right ? position.x - size.x
                                                                                          : position.x - size.x * 0.5f;
    DrawText(text, Affine2::Identity(), {x, position.y - size.y * 0.5f, size.x, size.y}, style);
}

void RenderContext::DrawText(std::string_view text, const Affine2& transform, const Rect& local,
                             const TextStyle& style) {
    if (text.empty() || style.size <= 0 || style.color.a <= 0) return;
    Affine2 m = _toPixels * transform;
    TextRaster raster = RasterFor(text, m, PixelsPerUnit(), style);
    const TextImage* image = _device->Text(raster.key);
    if (!image) return;
    Vec2 size{image->width * raster.unitsPerPixel, image->height * raster.unitsPerPixel};
    float x = style.align == TextAlign::Left    ? local.x
              : style.align == TextAlign::Right ? local.XMax() - size.x
                                                : local.Center().x - size.x * 0.5f;
    Rect box{x, local.Center().y - size.y * 0.5f, size.x, size.y};
    _device->DrawTexture(*image->texture, {0, 0, image->width, image->height}, m, box, raster.tint);
}

void RenderContext::PrepareText(std::string_view text, const Affine2& transform, const TextStyle& style) {
    if (text.empty() || style.size <= 0) return;
    _device->Text(RasterFor(text, _toPixels * transform, PixelsPerUnit(), style).key, true);
}

Vec2 RenderContext::MeasureText(std::string_view text, const TextStyle& style) const {
    float ppu = PixelsPerUnit();
    if (ppu <= 0) return {};
    TextStyle pixels = style;
    pixels.size = std::max(style.size * ppu, style.minPixels);
    pixels.maxWidth = style.maxWidth * ppu;
    pixels.outlineWidth = style.outlineWidth > 0 ? std::max(1.0f, style.outlineWidth * ppu) : 0;
    return Font::MeasureBlock(text, pixels) / ppu;
}

}  // namespace engine
