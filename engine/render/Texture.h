#pragma once
// An image on the graphics device (RAII over the SDL texture). Made by Renderer::CreateTexture;
// it belongs to that renderer and must not outlive it for drawing (destroying it afterwards is
// safe and does nothing). Pixels are 0xRRGGBBAA values with straight (not premultiplied) alpha.
#include <cstdint>
#include <memory>

struct SDL_Texture;

namespace engine {

enum class TextureAccess {
    Static,     // uploaded once (sprites, text)
    Streaming,  // rewritten often from the CPU (UpdatePixels every frame is fine)
};

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureAccess Access() const { return _access; }
    // False once the renderer that made it is gone.
    bool IsValid() const { return !_owner.expired(); }

    // Replaces every pixel: Height() rows of Width() values, rows `pitch` bytes apart.
    bool UpdatePixels(const std::uint32_t* rgba, int pitch);

    // --- engine use ---
    SDL_Texture* Native() const { return IsValid() ? _texture : nullptr; }
    // Whether this texture was made by the device that owns `owner`.
    bool BelongsTo(const std::shared_ptr<int>& owner) const { return !_owner.expired() && _owner.lock() == owner; }
    static std::unique_ptr<Texture> Adopt(SDL_Texture* texture, int width, int height, TextureAccess access,
                                          const std::shared_ptr<int>& owner);

private:
    Texture(SDL_Texture* texture, int width, int height, TextureAccess access, const std::shared_ptr<int>& owner);
    SDL_Texture* _texture;
    int _width, _height;
    TextureAccess _access;
    std::weak_ptr<int> _owner;
};

}  // namespace engine
