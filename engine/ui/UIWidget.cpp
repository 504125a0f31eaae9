/*
 * Works out a widget's drawn alpha, transform and hit test by climbing from its object to the
 * root, on demand for a single object, where UITree::Collect goes from the top down for whole
 * trees.
 */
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
        // Tested after the multiplication, so widgets on the root object still fade what is below
        // them.
        if (o->GetComponent<UIRoot>()) break;
    }
    return alpha;
}

Rect UIWidget::LocalRect() const {
    Vec2 size = Size();
    // The pivot is the local origin: 200 × 100 with pivot (0.5, 0) spans x -100 to 100, y 0 to
    // 100.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

UIRoot* UIWidget::Root() const { return UIRoot::Of(GetGameObject()); }

namespace {

// Object → UI space of its root; `scaled`, when given, at local scale `scale` instead of its own.
Affine2 Compose(const GameObject& object, bool pressScale, const GameObject* scaled, float scale) {
    Affine2 m = Affine2::Identity();
    for (const GameObject* o = &object; o && !o->GetComponent<UIRoot>(); o = o->Parent()) {
        Vec3 s = o == scaled ? Vec3{scale, scale, 1} : o->LocalScale();
        Vec2 local{s.x, s.y};
        if (pressScale)
            if (auto* button = o->GetComponent<UIButton>()) local = local * button->PressScale();
        // The climb goes upwards, so each parent is multiplied on the left and the object's own
        // pose acts first.
        m = Affine2::TRS(o->LocalPosition().XY(), o->LocalRotation(), local) * m;
    }
    return m;
}

}  // namespace

Affine2 UIWidget::TransformOf(const GameObject& object, bool pressScale) {
    return Compose(object, pressScale, nullptr, 1);
}

Affine2 UIWidget::TransformWith(const GameObject& object, const GameObject& scaled, float scale) {
    return Compose(object, false, &scaled, scale);
}

bool UIWidget::ContainsScreenPoint(const GameObject& object, const Rect& local, Vec2 screen) {
    UIRoot* root = UIRoot::Of(object);
    if (!root || local.width <= 0 || local.height <= 0) return false;
    // Bringing the point into local units lets a plain rectangle test work for turned widgets.
    Vec2 p = TransformOf(object).Inverse().Apply(root->ScreenToUI(screen));
    return local.Contains(p);
}

bool UIWidget::ContainsScreenPoint(Vec2 screen) const {
    return ContainsScreenPoint(GetGameObject(), LocalRect(), screen);
}

}  // namespace engine
