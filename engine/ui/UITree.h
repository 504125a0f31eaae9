#pragma once
// Walks every UI root of a world once and lists what it holds, in drawing order (first drawn
// first): the widgets to draw with their transforms and drawn alphas, and the hit areas (buttons
// and colliders) to test touches against, topmost last. Shared by drawing and the event system
// so that what is hit is always what is seen on top.
#include <vector>

#include "engine/render/Affine2.h"

namespace engine {

class UIButton;
class UICollider;
class UIRoot;
class UIWidget;
class World;

struct UIDrawItem {
    UIRoot* root;
    UIWidget* widget;
    Affine2 transform;  // object → UI units, press squash included
    float alpha;        // the ancestors' alphas (the widget's own colour is applied when drawn)
};

struct UIHitItem {
    UIRoot* root;
    UIButton* button;      // may be null (a bare hit area)
    UICollider* collider;  // may be null (the widget is the area)
    UIWidget* widget;      // may be null (the collider is the area)
};

class UITree {
public:
    static void Collect(World& world, std::vector<UIDrawItem>* draws, std::vector<UIHitItem>* hits);
    // The topmost hit area that takes a touch at a screen point: a collider with no button, or an
    // enabled button. Null when the point is free (it belongs to the world).
    static const UIHitItem* TopHit(const std::vector<UIHitItem>& hits, Vec2 screen);
};

}  // namespace engine
