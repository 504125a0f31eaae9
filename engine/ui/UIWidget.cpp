#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"

namespace engine {

float UIWidget::FinalAlpha() const {
    float alpha = _color.a;
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        for (auto* w : o->GetComponents<UIWidget>())
            if (w->IsEnabled()) alpha *= w->Alpha();
        if (o->GetComponent<UIRoot>()) break;
    }
    return alpha;
}

Rect UIWidget::LocalRect() const {
    Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

UIRoot* UIWidget::Root() const { return UIRoot::Of(GetGameObject()); }

Affine2 UIWidget::TransformOf(const GameObject& object, bool pressScale) {
    Affine2 m = Affine2::Identity();
    for (const GameObject* o = &object; o && !o->GetComponent<UIRoot>(); o = o->Parent()) {
        Vec3 s = o->LocalScale();
        Vec2 scale{s.x, s.y};
        if (pressScale)
            if (auto* button = o->GetComponent<UIButton>()) scale = scale * button->PressScale();
        m = Affine2::TRS(o->LocalPosition().XY(), o->LocalRotation(), scale) * m;
    }
    return m;
}

bool UIWidget::ContainsScreenPoint(const GameObject& object, const Rect& local, Vec2 screen) {
    UIRoot* root = UIRoot::Of(object);
    if (!root || local.width <= 0 || local.height <= 0) return false;
    Vec2 p = TransformOf(object).Inverse().Apply(root->ScreenToUI(screen));
    return local.Contains(p);
}

bool UIWidget::ContainsScreenPoint(Vec2 screen) const {
    return ContainsScreenPoint(GetGameObject(), LocalRect(), screen);
}

}  // namespace engine
