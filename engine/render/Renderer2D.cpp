/*
 * Switches a renderer between a shared material and a private copy made on first request; setting
 * a shared one again drops that copy.
 */
#include "engine/render/Renderer2D.h"

#include "engine/render/Material.h"

namespace engine {

void Renderer2D::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownMaterial = false;
}

Material* Renderer2D::GetMaterial() {
    if (!_ownMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownMaterial = true;
    }
    return _material.get();
}

}  // namespace engine
