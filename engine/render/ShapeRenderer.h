#pragma once
// Draws a flat shape in one colour at its object's pose: a rectangle or an ellipse of a size, or
// a polygon of local points. For quick effects, debug marks and placeholders.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Tintable.h"
#include "engine/render/Renderer2D.h"

namespace engine {

enum class ShapeKind { Rectangle, Ellipse, Polygon };

class ShapeRenderer : public Renderer2D, public Tintable {
public:
    ShapeRenderer() = default;
    ShapeRenderer(ShapeKind kind, Vec2 size, Color color) : _kind(kind), _size(size), _color(color) {}

    ShapeKind Kind() const { return _kind; }
    void SetKind(ShapeKind kind) { _kind = kind; }
    // Width and height in local units, centred on the object (rectangle and ellipse).
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    // Local points (polygon).
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

    Color GetTint() const override { return _color; }
    void SetTint(const Color& color) override { _color = color; }

    void Draw(RenderContext& context) override;

private:
    ShapeKind _kind = ShapeKind::Rectangle;
    Vec2 _size{1, 1};
    Color _color = Color::White();
    std::vector<Vec2> _points;
};

}  // namespace engine
