/*
 * Blends all four channels linearly by the given factor and writes them as the tint; with no tint,
 * Value gives white and SetValue does nothing.
 */
#include "engine/tween/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

namespace engine {

Color TweenColor::Value() const {
    Tintable* tint = _target.Get(GetGameObject());
    return tint ? tint->GetTint() : Color::White();
}

void TweenColor::SetValue(Color value) {
    if (Tintable* tint = _target.Get(GetGameObject())) tint->SetTint(value);
}

void TweenColor::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1 - factor) + to * factor);
}

}  // namespace engine
