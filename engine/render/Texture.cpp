#include "engine/render/Texture.h"

#include <SDL.h>

#include <vector>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height, TextureAccess access,
                 const std::shared_ptr<int>& owner)
    : _texture(texture), _width(width), _height(height), _access(access), _owner(owner) {}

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

bool Texture::UpdatePixels(const std::uint32_t* rgba, int pitch) {
    if (!Native() || !rgba) return false;
    if (_access == TextureAccess::Streaming) {
        void* pixels = nullptr;
        int dstPitch = 0;
        if (SDL_LockTexture(_texture, nullptr, &pixels, &dstPitch) != 0) return false;
        auto* src = reinterpret_cast<const std::uint8_t*>(rgba);
        auto* dst = static_cast<std::uint8_t*>(pixels);
        int rowBytes = _width * 4;
        for (int y = 0; y < _height; ++y) SDL_memcpy(dst + y * dstPitch, src + y * pitch, rowBytes);
        SDL_UnlockTexture(_texture);
        return true;
    }
    return SDL_UpdateTexture(_texture, nullptr, rgba, pitch) == 0;
}

}  // namespace engine
