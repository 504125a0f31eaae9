#pragma once
// Small value types for areas: an axis-aligned rectangle and the bounds of something drawn.
#include <algorithm>

#include "engine/core/Vec.h"

namespace engine {

// An axis-aligned rectangle: x, y is its minimum corner (bottom-left when y is up, top-left in
// image coordinates where y is down).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xx, float yy, float w, float h) : x(xx), y(yy), width(w), height(h) {}
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // Edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// The world-space box around something drawn: centre and size, like the common engine's bounds.
struct Bounds {
    Vec2 center;
    Vec2 size;

    constexpr Vec2 Min() const { return center - size * 0.5f; }
    constexpr Vec2 Max() const { return center + size * 0.5f; }
    constexpr Vec2 Extents() const { return size * 0.5f; }
    constexpr float Width() const { return size.x; }
    constexpr float Height() const { return size.y; }
    // Edges count as inside; z is ignored (everything 2D lies in one plane for this test).
    constexpr bool Contains(Vec2 p) const {
        Vec2 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    constexpr bool Contains(Vec3 p) const { return Contains(p.XY()); }
};

}  // namespace engine
