/*
 * Plain float vectors with component-wise arithmetic, passed by value, plus the two factors that
 * convert between degrees and radians.
 */
#pragma once
// Small value types for positions, sizes and directions in world or screen units.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison: results that differ by rounding are unequal, and a vector holding NaN
    // doesn't equal itself.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz = 0) : x(xx), y(yy), z(zz) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is wanted and gets z = 0; the way back is
    // XY(), which drops z.
    constexpr Vec3(Vec2 v, float zz = 0) : x(v.x), y(v.y), z(zz) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t isn't clamped: from x = 2 to x = 6, t = 0.5 gives 4 and t = 1.5 gives 8, past b.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// Multiply to convert: 180 times DEG_TO_RAD is pi.
inline constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979f;

}  // namespace engine
