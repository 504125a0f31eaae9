#pragma once
// Where the game view sits inside the window, and how window points map to screen points.
//
// The game view keeps the aspect the game was started with (portrait 9:16 by default) and is
// centred in the window's drawable area with bars on the two spare sides. Screen points are
// game-view pixels with the origin at the bottom-left and y up; window points are the window's
// own coordinates (which on high-density screens are smaller than drawable pixels).
#include "engine/core/Vec.h"

namespace engine {

// A rectangle of drawable pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

struct ViewMapping {
    int windowWidth = 0, windowHeight = 0;      // window coordinates
    int drawableWidth = 0, drawableHeight = 0;  // pixels
    PixelRect view;                             // the game view in drawable pixels

    // The largest rectangle of the aspect aspectWidth : aspectHeight that fits, centred.
    static PixelRect Fit(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight);
    static ViewMapping Make(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                            int aspectWidth, int aspectHeight);

    // A window point as a screen point (may lie outside the view, over a bar).
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    // A drawable pixel as a screen point.
    Vec2 DrawableToScreen(Vec2 pixel) const;
    bool InView(Vec2 screenPoint) const;
};

}  // namespace engine
