/*
 * Blends from and to linearly by the given factor and writes the result as the tint's alpha,
 * leaving its colour alone; with no tint, Value gives 1.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

namespace engine {

float TweenAlpha::Value() const {
    Tintable* tint = _target.Get(GetGameObject());
    return tint ? tint->GetTint().a : 1.0f;
}

void TweenAlpha::SetValue(float value) {
    if (Tintable* tint = _target.Get(GetGameObject())) tint->SetTint(tint->GetTint().WithAlpha(value));
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1 - factor) + to * factor);
}

}  // namespace engine
