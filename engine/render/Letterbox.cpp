/*
 * Centres a view of fixed aspect in the drawable area and converts points into that view's
 * coordinates. Make stores the sizes and the fitted view; WindowToScreen scales a point to
 * drawable pixels, then DrawableToScreen moves the origin and flips y. The mapping is a snapshot,
 * so make a new one when a size changes.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect ViewMapping::Fit(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0)
        return {0, 0, std::max(drawableWidth, 0), std::max(drawableHeight, 0)};
    // Compare the two aspects in integers so an exact fit never grows a one-pixel bar.
    long long wide = static_cast<long long>(drawableWidth) * aspectHeight;
    long long tall = static_cast<long long>(drawableHeight) * aspectWidth;
    PixelRect r;
    // For 1000 by 1000 at 9:16, 16000 > 9000, so the height stays 1000 and the width 562.5 rounds
    // to 563.
    if (wide > tall) {  // the window is wider than the game: bars left and right
        r.height = drawableHeight;
        r.width = static_cast<int>(std::lround(static_cast<double>(drawableHeight) * aspectWidth / aspectHeight));
    } else {  // taller (or exact): bars at the top and bottom
        r.width = drawableWidth;
        r.height = static_cast<int>(std::lround(static_cast<double>(drawableWidth) * aspectHeight / aspectWidth));
    }
    // Keeps an extreme aspect from rounding a side down to 0.
    r.width = std::clamp(r.width, 1, drawableWidth);
    r.height = std::clamp(r.height, 1, drawableHeight);
    // An odd spare pixel goes to the right bar: 437 spare pixels split into 218 and 219.
    r.x = (drawableWidth - r.width) / 2;
    r.y = (drawableHeight - r.height) / 2;
    return r;
}

ViewMapping ViewMapping::Make(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                              int aspectWidth, int aspectHeight) {
    ViewMapping m;
    m.windowWidth = windowWidth;
    m.windowHeight = windowHeight;
    m.drawableWidth = drawableWidth;
    m.drawableHeight = drawableHeight;
    m.view = Fit(drawableWidth, drawableHeight, aspectWidth, aspectHeight);
    return m;
}

Vec2 ViewMapping::DrawableToScreen(Vec2 pixel) const {
    // view.y + view.height is the view's bottom edge measured from the top, so a pixel there gets
    // y 0.
    return {pixel.x - static_cast<float>(view.x), static_cast<float>(view.y + view.height) - pixel.y};
}

Vec2 ViewMapping::WindowToScreen(Vec2 windowPoint) const {
    // A window 500 wide over 1000 drawable pixels gives 2; a window without size falls back to 1
    // to avoid dividing by zero.
    float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
    float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
    return DrawableToScreen({windowPoint.x * sx, windowPoint.y * sy});
}

bool ViewMapping::InView(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(view.width) && p.y <= static_cast<float>(view.height);
}

}  // namespace engine
