#pragma once
// A circle around the object's origin (plus the offset). The radius scales with the larger of the
// object's |scale.x| and |scale.y|.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(detail::ShapeBuilder& builder) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
