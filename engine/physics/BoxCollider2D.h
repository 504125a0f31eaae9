#pragma once
// A rectangle centred on the object's origin (plus the offset), optionally turned within the object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Full width and height in the object's local units.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    // Degrees, counter-clockwise, on top of the object's rotation.
    float Angle() const { return _angle; }
    void SetAngle(float degrees);

protected:
    void BuildShapes(detail::ShapeBuilder& builder) const override;

private:
    Vec2 _size{1, 1};
    float _angle = 0;
};

}  // namespace engine
