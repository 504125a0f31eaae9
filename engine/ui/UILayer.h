#pragma once
// Draws the UI of a world as one of a renderer's screen layers (Renderer::UI_LAYER): every root
// in sorting order, every widget in depth order, above the world and below the overlays.
namespace engine {

class Renderer;
class RenderContext;
class World;

class UILayer {
public:
    // Adds the layer to the renderer; returns its id (Renderer::RemoveLayer). The world must
    // outlive the renderer's drawing (it does when both belong to one application).
    static int Install(Renderer& renderer, World& world);
    // Draws every UI root of the world now.
    static void Draw(World& world, RenderContext& context);
};

}  // namespace engine
