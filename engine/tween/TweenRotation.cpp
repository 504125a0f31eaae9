/*
 * Blends two plain angles linearly by the given factor, so going from 350 to 10 turns back through
 * 180, not forward across 360.
 */
#include "engine/tween/TweenRotation.h"

#include "engine/core/GameObject.h"

namespace engine {

float TweenRotation::Value() const {
    return GetGameObject().LocalRotation();
}

void TweenRotation::SetValue(float value) {
    GetGameObject().SetLocalRotation(value);
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1 - factor) + to * factor);
}

}  // namespace engine
