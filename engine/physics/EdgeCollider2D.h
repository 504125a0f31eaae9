#pragma once
// A line through the given points, solid from both sides. Each segment is its own Box2D edge, so a
// body sliding along it may catch slightly at the joints; prefer ChainCollider2D for long walls that
// only need one solid side. Points closer than Box2D's tolerance to the previous one are skipped.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(detail::ShapeBuilder& builder) const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
