/*
 * Looks up colours and numbers by name without inserting, so reading an unset property does not
 * make HasProperty true.
 */
#include "engine/render/Material.h"

namespace engine {

Color Material::GetColor(const std::string& property) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? Color::Clear() : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace engine
