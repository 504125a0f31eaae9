#pragma once
// An image on the graphics device (RAII over the SDL texture). Made by Renderer::CreateTexture;
// it belongs to that renderer and must not outlive it for drawing (destroying it afterwards is
// safe and does nothing). Pixels are 0xRRGGBBAA values with straight (not premultiplied) alpha;
// on the device they are kept as ARGB, the software renderer's own format, so its fast blits apply.
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine {

class RunImage;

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
    // The same from packed rows, taking the buffer: a texture kept only in memory makes its image
    // of it in place.
    bool UpdatePixels(std::vector<std::uint32_t> rgba);

    // Unique for the program's life, and bumped by every UpdatePixels: together they tell whether
    // something made from this texture's pixels is still current.
    std::uint64_t Serial() const { return _serial; }
    std::uint32_t Version() const { return _version; }

    // Painted at less than the density it is drawn at (a glow, rays): it has no detail a pixel
    // wide, so a device may sample it more coarsely than it draws.
    bool Soft() const { return _soft; }
    void SetSoft(bool soft) { _soft = soft; }

    // --- engine use ---
    SDL_Texture* Native() const { return IsValid() ? _texture : nullptr; }
    // Whether this texture was made by the device that owns `owner`.
    bool BelongsTo(const std::shared_ptr<int>& owner) const { return !_owner.expired() && _owner.lock() == owner; }
    // What a device that draws in memory draws from.
    const RunImage* Image() const { return _image.get(); }
    void SetImage(std::shared_ptr<const RunImage> image) {
        _image = std::move(image);
        _written.reset();
    }
    static std::unique_ptr<Texture> Adopt(SDL_Texture* texture, int width, int height, TextureAccess access,
                                          const std::shared_ptr<int>& owner);
    // For a device that draws in memory: a texture that is only its kept image, with no SDL
    // texture until a draw that SDL must do asks for one (AttachNative), which saves holding
    // every sprite twice.
    static std::unique_ptr<Texture> InMemory(int width, int height, TextureAccess access,
                                             const std::shared_ptr<int>& owner);
    void AttachNative(SDL_Texture* texture) const;

private:
    Texture(SDL_Texture* texture, int width, int height, TextureAccess access, const std::shared_ptr<int>& owner);
    std::vector<std::uint32_t> ConvertAll(const std::uint32_t* rgba, int pitch) const;
    void KeepArgb(std::vector<std::uint32_t> argb);
    // The same from the caller's pixels, rewriting the image this texture made last time when it
    // is still the one kept: no allocation for a texture rewritten every frame.
    void KeepRgba(const std::uint32_t* rgba, int pitch);
    mutable SDL_Texture* _texture;  // null for an in-memory texture not yet drawn by SDL
    int _width, _height;
    TextureAccess _access;
    std::weak_ptr<int> _owner;
    std::uint64_t _serial;
    std::uint32_t _version = 0;
    bool _keepImage = false;
    bool _soft = false;
    std::shared_ptr<const RunImage> _image;
    std::shared_ptr<RunImage> _written;  // the image UpdatePixels made, while it is _image
};

}  // namespace engine
