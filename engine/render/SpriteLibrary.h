#pragma once
// Sprites by name, made on first use and cached:
//  - painted by the game's code: RegisterPainted(name, width, height, painter) — the painter fills
//    a Canvas of width × height units; it runs again whenever the sprite must be rebuilt (a new
//    screen density, Invalidate);
//  - loaded from a PNG under the resource root: any other name is taken as a resource path
//    ("Skins/glass_1_1" → <root>/Skins/glass_1_1.png).
// A name that is neither logs one line ("Sprite not found: <name>") and draws nothing.
//
// The library is process-wide (one of the engine's few globals): the game registers its art once
// at start-up, before any renderer or scene exists, and every renderer and widget looks sprites up
// by name. Tests call Clear() to start afresh.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Canvas;

class SpriteLibrary {
public:
    using Painter = std::function<void(Canvas&)>;

    // Registers (or replaces) a painted sprite of width × height sprite pixels.
    static void RegisterPainted(const std::string& name, int width, int height, Painter painter,
                                SpriteOptions options = {});
    // Registers (or replaces) a sprite drawn as `base` with other sprites laid over it: variants
    // of a large picture that differ in small parts (a wheel whose lights chase round) share one
    // texture. Base and overlays must be registered first; false, logged, when the base is not.
    // Drawn whole as a sprite, stretched or turned; drawn in parts (sliced, tiled, a region), only
    // its base shows.
    static bool RegisterLayered(const std::string& name, const std::string& base,
                                const std::vector<SpriteOverlay>& overlays);
    // Sets pivot, density or borders of a sprite loaded from a file (before or after first use).
    static void SetOptions(const std::string& name, SpriteOptions options);
    // The sprite, or null (logged once per name) when there is none.
    static const Sprite* Get(const std::string& name);
    // True when Get would find the sprite; never logs.
    static bool Has(const std::string& name);

    // Rebuilds one sprite / every sprite on next use (the art depends on changed data).
    static void Invalidate(const std::string& name);
    static void InvalidateAll();
    // Texture pixels per sprite pixel for painted sprites: the screen's density relative to the
    // 1080 × 1920 reference. Changing it rebuilds painted sprites on their next draw.
    static void SetPaintScale(float scale);
    static float PaintScale();

    // Forgets every sprite and registration.
    static void Clear();
    // Drops every texture, keeping the sprites (their renderer is going away).
    static void ReleaseTextures();

    // What the sprites' textures hold, in bytes of pixels.
    static std::size_t TextureBytes();
    // What they may hold before those not drawn for a couple of seconds go (painted or loaded
    // again when next drawn), given at the reference density; the default suits the game's
    // screens. TextureBudget is that at the current paint scale.
    static void SetTextureBudget(std::size_t bytes);
    static std::size_t TextureBudget();
    // Once per drawn frame (the renderer calls it). Returns the bytes let go.
    static std::size_t EndFrame();

private:
    static std::size_t LetGoIdleTextures(std::size_t budget);
};

}  // namespace engine
