/*
 * Turns a screen side plus an offset into a point in the root's UI space, whose origin is the
 * screen centre, and writes it to the object's local position. Apply does the move and records the
 * root size it used. Update compares the root with that record each frame and applies again only
 * when they differ.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

Vec2 SideFactor(AnchorSide side) {
    switch (side) {
        case AnchorSide::TopLeft: return {-1, 1};
        case AnchorSide::Top: return {0, 1};
        case AnchorSide::TopRight: return {1, 1};
        case AnchorSide::Left: return {-1, 0};
        case AnchorSide::Center: return {0, 0};
        case AnchorSide::Right: return {1, 0};
        case AnchorSide::BottomLeft: return {-1, -1};
        case AnchorSide::Bottom: return {0, -1};
        case AnchorSide::BottomRight: return {1, -1};
    }
    return {0, 0};
}

}  // namespace

void UIAnchor::SetAnchor(AnchorSide side, Vec2 offset) {
    _side = side;
    _offset = offset;
    Apply();
}

Vec2 UIAnchor::Target() const {
    UIRoot* root = UIRoot::Of(GetGameObject());
    // On a root of 1000 by 600, TopRight with offset (-20, -10) gives (500 - 20, 300 - 10) = (480,
    // 290).
    Vec2 half = root ? root->Size() * 0.5f : Vec2{UIRoot::REFERENCE_WIDTH, UIRoot::REFERENCE_HEIGHT} * 0.5f;
    Vec2 f = SideFactor(_side);
    return Vec2{f.x * half.x, f.y * half.y} + _offset;
}

void UIAnchor::Apply() {
    GameObject& object = GetGameObject();
    UIRoot* root = UIRoot::Of(object);
    // Leaves _appliedFor as it was, so an object not yet under a root is placed by the first
    // Update that finds one.
    if (!root) return;
    _appliedFor = root->Size();
    Vec2 target = Target();
    // Into the parent's local units (the parent may be moved, rotated or scaled under the root).
    GameObject* parent = object.Parent();
    Vec2 local = (parent && !parent->GetComponent<UIRoot>()) ? UIWidget::TransformOf(*parent).Inverse().Apply(target)
                                                             : target;
    Vec3 current = object.LocalPosition();
    object.SetLocalPosition({local.x, local.y, current.z});
}

void UIAnchor::OnEnable() { Apply(); }

void UIAnchor::Update() {
    UIRoot* root = UIRoot::Of(GetGameObject());
    if (root && !(root->Size() == _appliedFor)) Apply();
}

}  // namespace engine
