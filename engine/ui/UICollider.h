#pragma once
// An invisible hit area in the UI: draws nothing, but a touch that begins inside it belongs to the
// UI (a modal backdrop stops touches reaching the world). On a button's object it is the button's
// hit area instead of the widget's rectangle. Its depth orders it among the widgets of its panel
// when its object has no widget.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class UICollider : public Component {
public:
    UICollider() = default;
    explicit UICollider(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) : _size(size), _pivot(pivot) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    Vec2 _size{100, 100};
    Vec2 _pivot{0.5f, 0.5f};
    int _depth = 0;
};

}  // namespace engine
