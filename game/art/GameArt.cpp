/*
 * Turns sprite indices and sizes into the names that painters register under, computes the drop
 * and star outlines as points around a given centre, and runs the five families' registrations in
 * turn.
 */
#include "art/GameArt.h"

#include <cmath>
#include <string>

#include "art/ArtPainters.h"

namespace ArtName {

std::string Confetti(int index) { return "Fx/Confetti" + std::to_string(index); }
std::string GlassFront(int index) { return "Glass/Glass" + std::to_string(index); }
std::string GlassBack(int index) { return "Glass/Glass" + std::to_string(index) + "Back"; }
std::string PictureFront(int order) { return "Glass/Picture" + std::to_string(order); }
std::string PictureBack(int order) { return "Glass/Picture" + std::to_string(order) + "Back"; }
std::string PictureMask(int order) { return "Glass/Mask" + std::to_string(order); }
// Widths are named to the centimetre, which is finer than any two lines differ by.
std::string LineMark(float width) { return "Glass/Line" + std::to_string(std::lround(width * 100)); }

}  // namespace ArtName

namespace art {

std::vector<engine::Vec2> DropGlyph(engine::Vec2 c, float height) {
    // Round below, pointed above: the curve x = sin t · sin(t/2), y = cos t.
    std::vector<engine::Vec2> points;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        // Stops one step short of a full turn, so the first point isn't repeated at the end.
        float t = 6.2831853f * static_cast<float>(i) / n;
        // The minus is there because canvas y runs down: with height 40, i = 0 puts the tip 20
        // above c and i = 20 the bottom 20 below.
        float x = std::sin(t) * std::sin(t * 0.5f) * 0.62f, y = -std::cos(t) * 0.5f;
        points.push_back({c.x + x * height, c.y + y * height});
    }
    return points;
}

std::vector<engine::Vec2> StarPoints(engine::Vec2 c, float outer, float inner, float turnDegrees) {
    std::vector<engine::Vec2> points;
    for (int k = 0; k < 10; ++k) {
        // At -90 degrees the first tip points straight up; unturned, k = 1 is an inner corner at
        // -54 and k = 2 the next tip at -18.
        float a = (-90 + turnDegrees + k * 36.0f) * 3.14159265f / 180;
        float r = k % 2 == 0 ? outer : inner;
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

}  // namespace art

void RegisterGameArt() {
    art::RegisterGlassArt();
    art::RegisterPictureArt();
    art::RegisterLevelArt();
    art::RegisterEffectArt();
    art::RegisterUiArt();
}
