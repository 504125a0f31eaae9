/*
 * Turns a sprite name, a size and a tint into one draw call at the object's pose. The sprite is
 * looked up by name on every call and its pointer is not kept, so a renamed or newly registered
 * sprite shows at the next draw. Draw and Bounds share LocalRect, which keeps the reported box in
 * step with the rectangle drawn. PrepareAs works out the drawn size in screen pixels ahead of that
 * draw.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::string spriteName) : _spriteName(std::move(spriteName)) {}

const Sprite* SpriteRenderer::GetSprite() const {
    return _spriteName.empty() ? nullptr : SpriteLibrary::Get(_spriteName);
}

Vec2 SpriteRenderer::Size() const {
    return SizeFor(GetSprite());
}

Vec2 SpriteRenderer::SizeFor(const Sprite* sprite) const {
    // Both sides must be positive for a set size to count: {3, 0} falls back to the sprite's own,
    // 2 x 1 for 200 x 100 pixels at 100 per unit.
    if (_size.x > 0 && _size.y > 0) return _size;
    return sprite ? sprite->WorldSize() : Vec2{};
}

Rect SpriteRenderer::LocalRect() const {
    const Sprite* sprite = GetSprite();
    // Without a sprite the rectangle is empty even when a size was set.
    if (!sprite) return {};
    Vec2 size = Size();
    // A 2 x 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    return {-sprite->Pivot().x * size.x, -sprite->Pivot().y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::Bounds() const {
    Rect local = LocalRect();
    Affine2 m = WorldTransform();
    if (local.width <= 0 || local.height <= 0) return {m.Apply({0, 0}), {0, 0}};
    // All four corners are needed because rotation can make any of them the extreme: a 2 x 1
    // rectangle turned 90 degrees gives a 1 x 2 box.
    Vec2 corners[4] = {m.Apply(local.Min()), m.Apply({local.XMax(), local.y}), m.Apply(local.Max()),
                       m.Apply({local.x, local.YMax()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

bool SpriteRenderer::PrepareAs(const std::string& spriteName) const {
    const Sprite* sprite = spriteName.empty() ? nullptr : SpriteLibrary::Get(spriteName);
    auto* renderer = GetWorld().GetSubsystem<Renderer>();
    Camera* camera = Camera::Main(GetWorld());
    if (!sprite || !renderer || !camera) return false;
    Vec2 pixelsPerUnit = (camera->WorldToPixels() * WorldTransform()).AxisScale();
    // Sliced or tiled, a sprite keeps its own pixels per unit: the draw's density is the sprite's own.
    Vec2 drawn = _drawMode == SpriteDrawMode::Simple ? SizeFor(sprite) : sprite->WorldSize();
    return renderer->PrepareSprite(spriteName, {drawn.x * pixelsPerUnit.x, drawn.y * pixelsPerUnit.y});
}

void SpriteRenderer::Draw(RenderContext& context) {
    const Sprite* sprite = GetSprite();
    if (!sprite) return;
    Color tint = _color;
    if (const auto& material = SharedMaterial(); material && material->HasProperty("_Color")) {
        Color m = material->GetColor("_Color");
        tint = {tint.r * m.r, tint.g * m.g, tint.b * m.b, tint.a * m.a};
    }
    // Tested after the material's colour is multiplied in, so either alpha at zero skips the draw.
    if (tint.a <= 0) return;
    Rect local = LocalRect();
    Affine2 xf = WorldTransform();
    switch (_drawMode) {
        case SpriteDrawMode::Simple:
            context.DrawSprite(*sprite, xf, local, tint, _flipX, _flipY);
            break;
        case SpriteDrawMode::Sliced:
            // Local units per sprite pixel: at 100 pixels per unit, a 20-pixel border covers 0.2
            // units.
            context.DrawSpriteSliced(*sprite, xf, local, tint, 1 / sprite->PixelsPerUnit());
            break;
        case SpriteDrawMode::Tiled:
            context.DrawSpriteTiled(*sprite, xf, local, tint, 1 / sprite->PixelsPerUnit());
            break;
    }
}

}  // namespace engine
