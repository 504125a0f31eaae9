/*
 * Tests screen points against the collider's own rectangle through UIWidget's static test.
 */
#include "engine/ui/UICollider.h"

#include "engine/ui/UIWidget.h"

namespace engine {

bool UICollider::ContainsScreenPoint(Vec2 screen) const {
    return UIWidget::ContainsScreenPoint(GetGameObject(), LocalRect(), screen);
}

}  // namespace engine
