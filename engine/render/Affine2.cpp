/*
 * Builds rotation, pose and inverse matrices; WorldOf puts an object's world position, rotation
 * and x and y scale through TRS.
 */
#include "engine/render/Affine2.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Affine2 Affine2::Rotate(float degrees) {
    float r = degrees * DEG_TO_RAD;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::TRS(Vec2 position, float degrees, Vec2 scale) {
    return Translate(position) * Rotate(degrees) * Scale(scale);
}

Affine2 Affine2::WorldOf(const GameObject& object) {
    Vec3 scale = object.LossyScale();
    return TRS(object.Position().XY(), object.Rotation(), {scale.x, scale.y});
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The inverse's shift is the old translation sent through the inverted linear part and
    // negated: scale 2 with tx 6 gives a = 0.5 and tx = -3.
    Vec2 t = r.ApplyVector({tx, ty});
    r.tx = -t.x;
    r.ty = -t.y;
    return r;
}

Vec2 Affine2::AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

}  // namespace engine
