#pragma once
// Puts the desktop stand-in's adverts on screen: draws DesktopAdOverlay above everything (the
// UI and the fades included) and lets the player close an advert with its "×" button. While an
// advert is up, an invisible full-screen UI hit area on top of every UI root takes every touch,
// so nothing underneath reacts. Without a renderer it only keeps time and takes taps; without
// input the adverts close themselves when their countdown ends.
//
// Add it to the world after the input and the UI event system (DesktopNativeService::Install does).
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"

namespace engine {
class GameObject;
class RenderContext;
}  // namespace engine

class DesktopAdOverlay;

class DesktopAdView : public engine::Subsystem {
public:
    // Above the fades and every other overlay.
    static constexpr int DRAW_ORDER = 100000;

    // Where things go on a screen of a size in pixels (origin bottom-left, y up).
    struct Layout {
        float unit;  // pixels per unit of the 1080 × 1920 reference screen
        engine::Rect screen;
        engine::Rect card;
        engine::Vec2 closeCenter;
        float closeRadius;
        engine::Rect banner;
        // Whether a point lands on the close button (a little more than its circle, for fingers).
        bool HitsClose(engine::Vec2 point) const;
    };
    static Layout LayoutFor(engine::Vec2 screenSize);

    explicit DesktopAdView(std::shared_ptr<DesktopAdOverlay> overlay);

    // Draws the banner strip and the advert showing, in screen pixels.
    static void Draw(engine::RenderContext& context, const DesktopAdOverlay& overlay);

    // Keeps the countdown, takes a tap on the close button, puts the touch blocker up or down.
    void BeginFrame(engine::World& world) override;
    // The blocker again, so an advert opened during this frame blocks the next frame's touches.
    void Update(engine::World& world) override;

private:
    void Attach(engine::World& world);
    void TakeTaps(engine::World& world);
    void UpdateBlocker(engine::World& world);

    std::shared_ptr<DesktopAdOverlay> _overlay;
    bool _attached = false;
    engine::Weak<engine::GameObject> _blocker;
};
