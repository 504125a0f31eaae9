/*
 * Draws a sprite over the widget's rectangle in one of three ways, and can have its texture made
 * ahead of the first draw. The prepare methods differ in how they find the pixels per unit. They
 * all end in PrepareAt, which turns that into a pixel size and asks the world's Renderer.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UIRoot.h"

namespace engine {

const Sprite* UISprite::GetSprite() const { return _spriteName.empty() ? nullptr : SpriteLibrary::Get(_spriteName); }

void UISprite::SetFillAmount(float amount) { _fill = std::clamp(amount, 0.0f, 1.0f); }

void UISprite::MakePixelPerfect() {
    if (const Sprite* sprite = GetSprite()) SetSize(sprite->Size());
}

bool UISprite::PrepareAtScale(const GameObject& scaled, float scale) const {
    UIRoot* root = Root();
    if (!root) return false;
    // TransformWith composes without press squash, so a button held down does not change the
    // prepared size.
    return PrepareAt(TransformWith(GetGameObject(), scaled, scale).AxisScale() * root->PixelsPerUnit(),
                     _spriteName);
}

bool UISprite::PrepareUnscaled() const {
    return PrepareUnscaledAs(_spriteName);
}

bool UISprite::PrepareUnscaledAs(const std::string& spriteName) const {
    UIRoot* root = Root();
    if (!root) return false;
    // Turning does not change a density.
    float pixels = root->PixelsPerUnit();
    return PrepareAt({pixels, pixels}, spriteName);
}

bool UISprite::PrepareUnscaledBand(const std::string& spriteName) const {
    UIRoot* root = Root();
    // True, unlike the other prepare methods: a caller repeating until true would otherwise never
    // stop on a widget without a root.
    if (!root) return true;
    float pixels = root->PixelsPerUnit();
    return PrepareAt({pixels, pixels}, spriteName, true);
}

// oneBand: false until the sprite's paint is done (true when there is nothing to prepare).
bool UISprite::PrepareAt(Vec2 pixelsPerUnit, const std::string& spriteName, bool oneBand) const {
    const Sprite* sprite = spriteName.empty() ? nullptr : SpriteLibrary::Get(spriteName);
    auto* renderer = GetWorld().GetSubsystem<Renderer>();
    if (!sprite || !renderer) return oneBand;
    // Nine-sliced, the corners keep their sprite pixels: the draw's density is the sprite's own.
    bool sliced = _type == UISpriteType::Sliced && !sprite->Border().IsZero();
    // At 1.5 pixels per unit, a 300 × 100 widget asks for 450 × 150; sliced, with a 60 × 60
    // bordered sprite, it asks for 90 × 90.
    Vec2 drawn = sliced ? sprite->Size() : Size();
    Vec2 pixels{drawn.x * pixelsPerUnit.x, drawn.y * pixelsPerUnit.y};
    return oneBand ? renderer->PrepareSpriteBand(spriteName, pixels)
                   : renderer->PrepareSprite(spriteName, pixels);
}

void UISprite::DrawWidget(RenderContext& context, const Affine2& transform, const Color& color) {
    const Sprite* sprite = GetSprite();
    if (!sprite || color.a <= 0) return;
    Rect local = LocalRect();
    switch (_type) {
        case UISpriteType::Simple:
            context.DrawSprite(*sprite, transform, local, color, _flipX);
            break;
        case UISpriteType::Sliced:
            context.DrawSpriteSliced(*sprite, transform, local, color, 1);
            break;
        case UISpriteType::Filled: {
            if (_fill <= 0) return;
            Vec2 size = sprite->Size();
            // Source and target are cut by the same fraction, so the picture is uncovered, not
            // squeezed: at 0.25, a 200 wide sprite over 400 units draws its first 50 pixels over
            // 100 units.
            Rect region{0, 0, size.x * _fill, size.y};
            Rect part{local.x, local.y, local.width * _fill, local.height};
            context.DrawSpriteRegion(*sprite, region, transform, part, color);
            break;
        }
    }
}

}  // namespace engine
