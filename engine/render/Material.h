#pragma once
// A named set of colour and number properties ("_Color", "_StrokeColor", ...) that renderers read
// when they draw. One material is usually shared by many renderers (pass the same shared_ptr), so
// changing it recolours all of them at once.
#include <map>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void SetColor(const std::string& property, const Color& color) { _colors[property] = color; }
    // The property's colour; Clear() when it was never set.
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    // The property's value; 0 when it was never set.
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const {
        return _colors.count(property) > 0 || _floats.count(property) > 0;
    }

private:
    std::string _name;
    std::map<std::string, Color> _colors;
    std::map<std::string, float> _floats;
};

}  // namespace engine
