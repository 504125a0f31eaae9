#pragma once
// The base of everything drawn in the world. The renderer draws every enabled Renderer2D on an
// active object once per frame, in order of sorting order (higher on top), then depth (the
// camera looks along +z, so a smaller z is nearer and drawn on top), then creation (later on
// top). Game code writes its own renderers by overriding Draw; it never sees SDL.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"

namespace engine {

class Material;
class RenderContext;

class Renderer2D : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Draws in world units; the context maps them through the camera.
    virtual void Draw(RenderContext& context) = 0;

    // The object's world pose (what Draw usually places its drawing with).
    Affine2 WorldTransform() const { return Affine2::WorldOf(GetGameObject()); }

    // The material shared with other renderers (may be null): changing it changes all of them.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, never null: the first call copies the shared one (or makes
    // an empty one), so changing it affects this renderer only.
    Material* GetMaterial();

private:
    int _sortingOrder = 0;
    std::shared_ptr<Material> _material;
    bool _ownMaterial = false;
};

}  // namespace engine
