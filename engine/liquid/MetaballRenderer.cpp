#include "engine/liquid/MetaballRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Color Darker(const Color& c, float amount) { return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a}; }

Color Lighter(const Color& c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

}  // namespace

MetaballRenderer::MetaballRenderer() = default;
MetaballRenderer::~MetaballRenderer() = default;

void MetaballRenderer::SetTexelPixels(int pixels) { _texelPixels = std::clamp(pixels, 1, 4); }

void MetaballRenderer::Draw(RenderContext& context) {
    auto started = std::chrono::steady_clock::now();
    _lastTiles = 0;
    _lastMicroseconds = _lastShadeMicroseconds = 0;

    // 1. This frame's circles.
    _frame.clear();
    if (_source) _source(_frame);
    else _frame = _blobs;
    _lastBlobs = static_cast<int>(_frame.size());
    if (_frame.empty()) return;

    // 2. Colours, read now so a recoloured material shows in this very frame. Widths are given
    //    for the reference view and turned into texels of this one.
    MetaballStyle style;
    const Material* material = SharedMaterial().get();
    Color fill = material ? material->GetColor("_Color") : Color::White();
    Color stroke = material && material->HasProperty("_StrokeColor") ? material->GetColor("_StrokeColor") : fill;
    if (!material) stroke = Color{0.55f, 0.55f, 0.6f, 1};
    style.fill = fill;
    style.stroke = Darker(stroke, STROKE_DARKEN);
    style.band = Lighter(fill, BAND_LIGHTEN);
    const float texel = static_cast<float>(_texelPixels);
    float viewScale = context.ScreenSize().y / REFERENCE_HEIGHT / texel;
    style.outlinePixels = std::max(1.0f, _outlinePixels * viewScale);
    style.bandPixels = std::max(2.0f, _bandPixels * viewScale);

    // 3. The box around the circles in texels, clipped to the view and the clip rectangle.
    Affine2 toTexels = Affine2::Scale({1 / texel, 1 / texel}) * context.SpaceToPixels();
    float texelsPerUnit = context.PixelsPerUnit() / texel;
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (Blob& b : _frame) {
        Vec2 p = toTexels.Apply(b.center);
        b.center = p;
        b.radius = MetaballField::ReachFor(b.radius * _radiusScale * texelsPerUnit);
        lo[0] = std::min(lo[0], p.x - b.radius);
        lo[1] = std::min(lo[1], p.y - b.radius);
        hi[0] = std::max(hi[0], p.x + b.radius);
        hi[1] = std::max(hi[1], p.y + b.radius);
    }
    Vec2 view = context.ScreenSize() * (1 / texel);
    float clip[4] = {0, 0, view.x, view.y};
    if (_clip) {
        Vec2 a = toTexels.Apply(_clip->Min()), b = toTexels.Apply(_clip->Max());
        clip[0] = std::max(clip[0], std::min(a.x, b.x));
        clip[1] = std::max(clip[1], std::min(a.y, b.y));
        clip[2] = std::min(clip[2], std::max(a.x, b.x));
        clip[3] = std::min(clip[3], std::max(a.y, b.y));
    }
    PixelBox box{static_cast<int>(std::floor(std::max(lo[0], clip[0]))),
                 static_cast<int>(std::floor(std::max(lo[1], clip[1]))),
                 static_cast<int>(std::ceil(std::min(hi[0], clip[2]))),
                 static_cast<int>(std::ceil(std::min(hi[1], clip[3])))};
    if (box.Empty()) return;

    // 4. The field.
    _field.Begin(box);
    for (const Blob& b : _frame) _field.Add(b.center, b.radius);

    // 5. Shade every tile, then upload, then draw: uploading a texture makes the graphics backend
    //    finish what it was asked to draw before, so no upload may come between the draws.
    _plan.clear();
    std::size_t used = 0;
    for (int ty = box.y0; ty < box.y1; ty += TILE) {
        for (int tx = box.x0; tx < box.x1; tx += TILE) {
            if (used >= _pixels.size()) _pixels.emplace_back();
            MetaballField::TileContent content = _field.Shade({tx, ty, tx + TILE, ty + TILE}, style, _pixels[used]);
            if (content == MetaballField::TileContent::Empty) continue;
            bool solid = content == MetaballField::TileContent::Solid;
            // Runs of plain fill along a row are drawn as one piece.
            if (solid && !_plan.empty() && _plan.back().texture < 0 && _plan.back().y == ty &&
                _plan.back().x + _plan.back().width == tx) {
                _plan.back().width += TILE;
                continue;
            }
            _plan.push_back({tx, ty, TILE, solid ? -1 : static_cast<int>(used)});
            if (!solid) ++used;
        }
    }
    _lastShadeMicroseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
    for (std::size_t i = 0; i < used; ++i)
        if (Texture* texture = TileTexture(i)) texture->UpdatePixels(_pixels[i].data(), TILE * 4);
    _lastTiles = static_cast<int>(used);
    _lastMicroseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();

    // 6. Placed in target pixels (flipped so y points up, as every drawing space does), so
    //    neighbouring tiles meet exactly.
    RenderContext pixels = context.InSpace(Affine2::Scale({1, -1}));
    for (const Piece& piece : _plan) {
        Rect rect{static_cast<float>(piece.x) * texel, -static_cast<float>(piece.y + TILE) * texel,
                  static_cast<float>(piece.width) * texel, static_cast<float>(TILE) * texel};
        // Plain fill is a fill: no texture to stretch, and in software an opaque one is a row copy.
        if (piece.texture < 0) {
            pixels.FillRect(rect, style.fill);
            continue;
        }
        if (Texture* texture = TileTexture(static_cast<std::size_t>(piece.texture))) pixels.DrawTexture(*texture, rect);
    }
}

Texture* MetaballRenderer::TileTexture(std::size_t index) {
    if (index < _tiles.size() && _tiles[index] && _tiles[index]->IsValid()) return _tiles[index].get();
    auto* renderer = GetWorld().GetSubsystem<Renderer>();
    if (!renderer) return nullptr;
    if (index >= _tiles.size()) _tiles.resize(index + 1);
    _tiles[index] = renderer->CreateTexture(TILE, TILE);
    return _tiles[index].get();
}

void MetaballRenderer::OnDestroy() {
    _tiles.clear();
}

}  // namespace engine
