#pragma once
// A world drawn by a headless renderer of a small size, for tests that look at pixels. Restores
// the device's screen size and forgets every sprite when it goes.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UILayer.h"

struct Headless {
    engine::World world;
    engine::Renderer* renderer;
    std::vector<std::uint32_t> pixels;

    Headless(int width, int height) {
        engine::RendererOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        renderer = &world.AddSubsystem<engine::Renderer>(options);
        engine::UILayer::Install(*renderer, world);
    }
    ~Headless() {
        engine::SpriteLibrary::Clear();
        engine::Device::SetScreenSize(1080, 1920);
    }

    // Runs one frame and keeps what it drew.
    void Frame() {
        world.Frame(1.0 / 60);
        pixels = renderer->ReadPixels();
    }
    // The colour at a screen point (pixels, origin bottom-left) of the last frame.
    engine::Color At(float x, float y) const {
        int w = renderer->ViewWidth(), h = renderer->ViewHeight();
        int px = static_cast<int>(std::floor(x)), row = h - 1 - static_cast<int>(std::floor(y));
        std::uint32_t p = pixels.at(static_cast<std::size_t>(row) * w + px);
        return {(p >> 24) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f};
    }
};

// Colours within a small tolerance per channel (the renderer rounds to bytes).
inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
