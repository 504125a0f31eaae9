/*
 * Blends the two scales axis by axis, linearly by the given factor, and writes the result as the
 * object's local scale.
 */
#include "engine/tween/TweenScale.h"

#include "engine/core/GameObject.h"

namespace engine {

Vec3 TweenScale::Value() const {
    return GetGameObject().LocalScale();
}

void TweenScale::SetValue(Vec3 value) {
    GetGameObject().SetLocalScale(value);
}

void TweenScale::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1 - factor) + to * factor);
}

}  // namespace engine
