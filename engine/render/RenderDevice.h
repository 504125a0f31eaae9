#pragma once
// Engine-private: the SDL renderer behind Renderer and RenderContext. It owns the SDL renderer
// (and the window or the offscreen surface it draws into), makes textures, draws textured and
// flat geometry in target pixels, and caches rendered text. Nothing outside engine/render and
// engine/app includes this header.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Affine2.h"
#include "engine/render/Font.h"
#include "engine/render/Rect.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Texture.h"

namespace engine {

// What a piece of rendered text depends on; colours are packed 0xRRGGBBAA.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    FontFace face = FontFace::Regular;
    TextAlign align = TextAlign::Center;
    int wrapPixels = 0;
    int outline = 0;
    std::uint32_t color = 0xFFFFFFFF;
    std::uint32_t outlineColor = 0;
    int lineSpacingPercent = 100;
    auto Tie() const {
        return std::tie(text, pixelSize, bold, face, align, wrapPixels, outline, color, outlineColor,
                        lineSpacingPercent);
    }
    bool operator<(const TextKey& o) const { return Tie() < o.Tie(); }
};

struct TextImage {
    std::unique_ptr<Texture> texture;
    int width = 0, height = 0;
    long lastUsed = 0;
    bool kept = false;  // prepared ahead of its first draw: never dropped
};

class RenderDevice {
public:
    // Takes ownership of all three; window and target may be null.
    RenderDevice(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Native() const { return _renderer; }
    SDL_Window* Window() const { return _window; }
    const std::shared_ptr<int>& Owner() const { return _owner; }

    // Size of the whole target (window drawable or offscreen surface) in pixels.
    SDL_Point OutputSize() const;
    // The game view inside the target; drawing coordinates are relative to its top-left corner.
    void SetView(const SDL_Rect& view);
    const SDL_Rect& View() const { return _view; }

    std::unique_ptr<Texture> CreateTexture(int width, int height, TextureAccess access);
    std::unique_ptr<Texture> CreateTexture(const std::uint32_t* rgba, int width, int height);
    // The same, taking packed pixels it may keep as they are.
    std::unique_ptr<Texture> CreateTexture(std::vector<std::uint32_t> rgba, int width, int height);

    // Draws the src pixels of a texture over a rectangle of local units placed by localToPixels.
    void DrawTexture(const Texture& texture, const SDL_Rect& src, const Affine2& localToPixels, const Rect& local,
                     Color tint, bool flipX = false, bool flipY = false);
    // Draws the src pixels of a texture unturned and unflipped over `dst`, given in whole view
    // pixels: parts that must meet exactly (a nine-slice's) are placed by their caller.
    void DrawTextureAt(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, Color tint);
    // The view's background for this frame: filled just before the first thing drawn, unless that
    // is an opaque rectangle over the whole view (a backdrop), which makes the fill needless.
    void BeginBackground(Color color);
    // Fills a still pending background; the end of a frame's drawing calls it.
    void FlushBackground();
    // Fills a convex polygon given in view pixels; with antialias its edge fades over one pixel.
    void FillConvex(const std::vector<Vec2>& pixels, Color color, bool antialias = true);
    // Fills a list of triangles (three view-pixel points each) in one colour.
    void FillTriangles(const std::vector<Vec2>& pixels, Color color);

    // The rendered text for a key, made on first use; null for empty text or when no font exists.
    // Kept text stays while the device lives; other text is dropped when not drawn for a while.
    const TextImage* Text(const TextKey& key, bool keep = false);
    // Once per drawn frame: forgets text that has not been drawn for a while.
    void EndFrame();
    std::size_t CachedTextCount() const { return _text.size(); }

    // A draw this close to a picture's own size in pixels is drawn at exactly that size: a sprite
    // painted for this screen and drawn at nearly its size is blended as it is, not resampled.
    static bool NearOwnSize(float drawn, int own) {
        return std::fabs(drawn - own) <= std::max(2.0f, 0.01f * own);
    }

    static SDL_Color ToSdl(Color c);
    static std::uint32_t Pack(Color c);

    bool Software() const { return _software; }
    // Drawing in software into a surface of our own: sprites and text are blended by the engine.
    bool InMemory() const { return _software && _target; }
    const ScaledCopies& Copies() const { return _copies; }

private:
    void Evict();
    // Renders a piece of text (no texture when there is nothing to show or no font).
    TextImage Render(const TextKey& key);
    // The texture's SDL texture, made from its kept image the first time SDL must draw it.
    SDL_Texture* NativeOf(const Texture& texture);
    // A texture rotated and scaled (u, v: the drawn rectangle's sides in pixels), or sheared.
    void DrawTurned(const Texture& texture, const SDL_Rect& src, Vec2 center, Vec2 u, Vec2 v, SDL_Color tint,
                    bool flipX, bool flipY);
    void DrawSheared(const Texture& texture, const SDL_Rect& src, const Affine2& localToPixels, const Rect& local,
                     SDL_Color tint, bool flipX, bool flipY);
    // Software renderer: an unrotated draw placed on whole pixels and blended at its own size,
    // from a kept copy when stretched, flipped or tinted. False when it must go the general way.
    bool DrawAligned(const Texture& texture, const SDL_Rect& src, Vec2 center, Vec2 size, int flip, SDL_Color tint);
    // `src` of the image blended at dst's size straight into the target, sampled per pixel.
    void BlendStretched(const RunImage& image, const SDL_Rect& src, const SDL_Rect& dst, int flip,
                        std::uint32_t rgb, std::uint8_t alpha);
    // In memory: the image blended turned straight into the target; false when it has none.
    bool BlendTurned(const Texture& texture, const SDL_Rect& src, Vec2 center, Vec2 u, Vec2 v, bool flipX,
                     bool flipY, SDL_Color tint);
    // Software renderer: a rectangle filled as whole pixels, an opaque one without blending, with
    // its fractional edges as partly covered rows and columns. False when too thin for that.
    bool FillAligned(float x0, float y0, float x1, float y1, SDL_Color color, bool antialias);
    void FillPixels(int x, int y, int w, int h, SDL_Color color, float coverage);
    // In memory: `rect` (view pixels) filled with one colour, blended when not opaque.
    void FillInMemory(const SDL_Rect& rect, SDL_Color color);
    // In memory: the texture's kept image (or a copy stretched, flipped or tinted) over the target;
    // false, drawing nothing, for a stretched draw too large to copy.
    bool BlendImage(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, int flip, SDL_Color tint);

    SDL_Renderer* _renderer;
    SDL_Window* _window;
    SDL_Surface* _target;
    std::shared_ptr<int> _owner = std::make_shared<int>(0);
    bool _software = false;
    std::optional<SDL_Color> _background;
    ScaledCopies _copies;
    SDL_Rect _view{0, 0, 0, 0};
    std::map<TextKey, TextImage> _text;
    long _frame = 0;
};

}  // namespace engine
