#pragma once
// A smooth line through the given points, open or closed (Box2D's chain shape: bodies slide along it
// without catching at the joints).
//
// One-sided. Box2D 2.4 chains collide on one side only: the side to the right of the direction in
// which the points are walked. So a closed loop walked counter-clockwise is solid from outside, and
// a loop or open line walked clockwise holds bodies inside it (a glass outline walked down its right
// wall, along the bottom from right to left, and up its left wall keeps drops in). Bodies coming
// from the other side pass through. Mirroring the object (a negative scale on one axis) keeps the
// same side solid as drawn.
//
// Points closer than Box2D's tolerance to the previous one are skipped; an open chain needs two
// usable points and a loop three, or the collider has no shape.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class ChainCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    // Closed: the last point joins the first.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

protected:
    void BuildShapes(detail::ShapeBuilder& builder) const override;

private:
    std::vector<Vec2> _points;
    bool _loop = false;
};

}  // namespace engine
