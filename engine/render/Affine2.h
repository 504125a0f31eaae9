#pragma once
// A 2D affine transform: p' = (a·x + c·y + tx, b·x + d·y + ty). Composes object, UI and camera
// transforms into the mapping from a drawable's local units to target pixels.
#include "engine/core/Vec.h"

namespace engine {

class GameObject;

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise by degrees when y is up.
    static Affine2 Rotate(float degrees);
    // Translate · Rotate · Scale: how an object's local pose places its children.
    static Affine2 TRS(Vec2 position, float degrees, Vec2 scale);
    // An object's world pose, the way the core places it (position, rotation, lossy scale).
    static Affine2 WorldOf(const GameObject& object);

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this ∘ o: o applies first.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate transform (zero scale) gives the identity.
    Affine2 Inverse() const;
    // How much the transform stretches lengths along its local x and y axes.
    Vec2 AxisScale() const;
};

}  // namespace engine
