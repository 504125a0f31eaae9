/*
 * Holds an image as an SDL texture, as a RunImage in memory, or as both, and converts incoming
 * RGBA pixels to ARGB for either. Adopt wraps an existing SDL texture, while InMemory starts
 * without one and may receive it later through AttachNative. UpdatePixels then writes to whichever
 * forms are in use. The weak reference to the owner decides whether the SDL texture may still be
 * touched.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

#include "engine/render/RunImage.h"
#include <vector>

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextSerial{1};

// 0xRRGGBBAA to 0xAARRGGBB, one row.
void ToArgb(const std::uint32_t* rgba, std::uint32_t* argb, int count) {
    // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
    for (int i = 0; i < count; ++i) argb[i] = rgba[i] >> 8 | rgba[i] << 24;
}

}  // namespace

Texture::Texture(SDL_Texture* texture, int width, int height, TextureAccess access,
                 const std::shared_ptr<int>& owner)
    : _texture(texture), _width(width), _height(height), _access(access), _owner(owner), _serial(g_nextSerial++) {}

Texture::~Texture() {
    // A renderer frees its textures when it goes, so only live owners' textures are freed here.
    if (_texture && IsValid()) SDL_DestroyTexture(_texture);
}

std::unique_ptr<Texture> Texture::Adopt(SDL_Texture* texture, int width, int height, TextureAccess access,
                                        const std::shared_ptr<int>& owner) {
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::unique_ptr<Texture>(new Texture(texture, width, height, access, owner));
}

std::unique_ptr<Texture> Texture::InMemory(int width, int height, TextureAccess access,
                                           const std::shared_ptr<int>& owner) {
    auto texture = std::unique_ptr<Texture>(new Texture(nullptr, width, height, access, owner));
    // Keeps the image up to date even after AttachNative, when updates also go to the SDL texture.
    texture->_keepImage = true;
    return texture;
}

// Const because a draw may need the SDL texture of a const Texture; _texture is mutable for this.
// It sets blending and scaling as Adopt does, but copies no pixels.
void Texture::AttachNative(SDL_Texture* texture) const {
    if (_texture || !texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _texture = texture;
}

bool Texture::UpdatePixels(const std::uint32_t* rgba, int pitch) {
    if (!IsValid() || !rgba) return false;
    // Bumped before the upload, so a failed upload also counts as a change.
    ++_version;
    if (!_texture) {
        KeepRgba(rgba, pitch);
        return true;
    }
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(rgba) + y * pitch); };
    if (_access == TextureAccess::Streaming) {
        void* pixels = nullptr;
        int dstPitch = 0;
        if (SDL_LockTexture(_texture, nullptr, &pixels, &dstPitch) != 0) return false;
        auto* dst = static_cast<std::uint8_t*>(pixels);
        // Converts straight into the locked memory. SDL chooses dstPitch, which may exceed _width
        // * 4, so rows are stepped in bytes.
        for (int y = 0; y < _height; ++y) ToArgb(row(y), reinterpret_cast<std::uint32_t*>(dst + y * dstPitch), _width);
        SDL_UnlockTexture(_texture);
        if (_keepImage) KeepRgba(rgba, pitch);
        return true;
    }
    std::vector<std::uint32_t> argb = ConvertAll(rgba, pitch);
    // The upload must come before KeepArgb, which takes the buffer away.
    bool updated = SDL_UpdateTexture(_texture, nullptr, argb.data(), _width * 4) == 0;
    if (_keepImage) KeepArgb(std::move(argb));
    return updated;
}

bool Texture::UpdatePixels(std::vector<std::uint32_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(_width) * _height) return false;
    if (_texture || !IsValid()) return UpdatePixels(rgba.data(), _width * 4);
    ++_version;
    // The new image does not come from KeepRgba, so the reusable one is dropped.
    _written.reset();
    _image = std::make_shared<RunImage>(RunImage::FromRgba(std::move(rgba), _width, _height));
    return true;
}

std::vector<std::uint32_t> Texture::ConvertAll(const std::uint32_t* rgba, int pitch) const {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y)
        ToArgb(reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(rgba) + y * pitch),
               argb.data() + static_cast<std::size_t>(y) * _width, _width);
    return argb;
}

void Texture::KeepArgb(std::vector<std::uint32_t> argb) {
    _written.reset();
    _image = std::make_shared<RunImage>(std::move(argb), _width, _height);
}

void Texture::KeepRgba(const std::uint32_t* rgba, int pitch) {
    // Reuse is allowed only while _written is still the current image. After SetImage has put
    // another in place, a fresh one is allocated and the foreign image is left untouched.
    if (!_written || _image != _written)
        _written = std::make_shared<RunImage>(std::vector<std::uint32_t>(static_cast<std::size_t>(_width) * _height), _width, _height);
    _written->AssignRgba(rgba, pitch);
    _image = _written;
}

}  // namespace engine
