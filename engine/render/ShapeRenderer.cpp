/*
 * Draws one flat shape a call: a rectangle is passed on with its world transform, while an ellipse
 * or a polygon is first turned into points already in world space.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/render/RenderContext.h"

namespace engine {

void ShapeRenderer::Draw(RenderContext& context) {
    if (_color.a <= 0) return;
    Affine2 xf = WorldTransform();
    switch (_kind) {
        case ShapeKind::Rectangle:
            context.FillRect(xf, Rect::FromCenter({0, 0}, _size), _color);
            break;
        case ShapeKind::Ellipse: {
            std::vector<Vec2> points;
            constexpr int SEGMENTS = 64;
            for (int i = 0; i < SEGMENTS; ++i) {
                float t = 6.2831853f * i / SEGMENTS;
                // Size is the full width and height, hence the halves: i = 16, a quarter turn,
                // gives about (0, size.y / 2) before the transform.
                points.push_back(xf.Apply({std::cos(t) * _size.x * 0.5f, std::sin(t) * _size.y * 0.5f}));
            }
            context.FillPolygon(points, _color);
            break;
        }
        case ShapeKind::Polygon: {
            std::vector<Vec2> points;
            for (Vec2 p : _points) points.push_back(xf.Apply(p));
            context.FillPolygon(points, _color);
            break;
        }
    }
}

}  // namespace engine
