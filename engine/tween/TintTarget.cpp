/*
 * Finds a Tintable by casting each component that is not being destroyed.
 */
#include "engine/tween/TintTarget.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

namespace engine {

Tintable* TintTarget::Find(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroying()) continue;
        if (auto* tint = dynamic_cast<Tintable*>(component.get())) return tint;
    }
    return nullptr;
}

Tintable* TintTarget::Get(const GameObject& object) {
    // The weak hold is tested before the raw pointer is reused. The cache does not record its
    // object, so keep one TintTarget per object.
    if (_tint && _life.IsLive()) return _tint;
    _tint = Find(object);
    _life = Weak<Component>(_tint ? dynamic_cast<Component*>(_tint) : nullptr);
    return _tint;
}

}  // namespace engine
