/*
 * Blends from and to linearly by the given factor and writes the object's position; worldSpace
 * picks the same space for reading and writing, so captured ends match what is set.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/core/GameObject.h"

namespace engine {

Vec3 TweenPosition::Value() const {
    return worldSpace ? GetGameObject().Position() : GetGameObject().LocalPosition();
}

void TweenPosition::SetValue(Vec3 value) {
    if (worldSpace) {
        GetGameObject().SetPosition(value);
    } else {
        GetGameObject().SetLocalPosition(value);
    }
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1 - factor) + to * factor);
}

}  // namespace engine
