#pragma once
// Something drawn with a tint colour whose alpha is its opacity (sprites, UI widgets). Colour and
// alpha tweens drive it through this interface.
#include "engine/core/Color.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetTint() const = 0;
    virtual void SetTint(const Color& color) = 0;
};

}  // namespace engine
