#pragma once
// The top of one UI tree. It defines UI space: the 1080 × 1920 reference screen fitted inside the
// real one, origin at the screen's centre, y up. On screens taller than 9:16 (most phones) the
// width stays 1080 units and the height grows; on wider ones (tablets) the height stays 1920
// units and the width grows, so a layout made for the reference always fits. Widgets below the
// root use their objects' local positions, rotations and scales in these units.
//
// Roots draw above the world, ordered by SortingOrder (higher on top), and the UI event system
// hit-tests them in the reverse order.
#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Affine2.h"

namespace engine {

class GameObject;

class UIRoot : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels per UI unit for a screen of this size.
    static float PixelsPerUnitFor(Vec2 screenSize);
    // engine::Device's screen in pixels.
    static Vec2 ScreenSize();
    float PixelsPerUnit() const { return PixelsPerUnitFor(ScreenSize()); }
    // The whole screen in UI units (width, height).
    Vec2 Size() const;
    Vec2 ScreenToUI(Vec2 screen) const;
    Vec2 UIToScreen(Vec2 ui) const;
    // UI units to target pixels with the origin at the view's top-left (what drawing uses).
    Affine2 UIToPixels() const;

    // The nearest root on the object or above it; null when it is not under a UI root.
    static UIRoot* Of(const GameObject& object);

private:
    int _sortingOrder = 0;
};

}  // namespace engine
