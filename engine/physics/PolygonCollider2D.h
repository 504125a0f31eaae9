#pragma once
// A solid polygon through the given points, in order (either winding). Convex polygons of up to
// eight points are one Box2D shape; any other simple polygon is cut into convex pieces, which behave
// as one collider. Fewer than three usable points make no shape.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(detail::ShapeBuilder& builder) const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
