#include "art/GlassShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Vec2;

namespace {

constexpr float PI = 3.14159265f;
constexpr float DEG = PI / 180;
constexpr int SAMPLES = 72;  // points around a curved outline
// Half the width of every picture glass's mouth: it takes both streams of drops with room to spare
// (the gates over the picture glasses pour within 0.2 … 0.6 of the middle).
constexpr float MOUTH = 0.72f;
constexpr float ISLAND_CLEARANCE = 0.16f;

// A star-like or flower-like outline around a centre, walked counter-clockwise from straight up.
std::vector<Vec2> Polar(Vec2 center, const std::function<float(float)>& radius, int samples = SAMPLES) {
    std::vector<Vec2> points;
    for (int i = 0; i < samples; ++i) {
        float a = PI / 2 + 2 * PI * static_cast<float>(i) / static_cast<float>(samples);
        float r = radius(a);
        points.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
    }
    return points;
}

// A smooth closed curve through the control points (Catmull-Rom), `steps` points per span.
std::vector<Vec2> Smooth(const std::vector<Vec2>& control, int steps) {
    std::vector<Vec2> points;
    std::size_t n = control.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 p0 = control[(i + n - 1) % n], p1 = control[i], p2 = control[(i + 1) % n], p3 = control[(i + 2) % n];
        for (int s = 0; s < steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            points.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                              (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                             0.5f);
        }
    }
    return points;
}

// Splits every edge so long straight walls still carry points for the line areas and the art.
std::vector<Vec2> Densify(const std::vector<Vec2>& corners, float step) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        int pieces = std::max(1, static_cast<int>(std::ceil(Vec2::Distance(a, b) / step)));
        for (int k = 0; k < pieces; ++k) points.push_back(a + (b - a) * (static_cast<float>(k) / pieces));
    }
    return points;
}

// Mirrors a right half (from the top centre down to the bottom centre) into a closed outline that
// starts at the top centre and runs counter-clockwise.
std::vector<Vec2> MirrorRightHalf(const std::vector<Vec2>& right) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < right.size(); ++i) points.push_back({-right[i].x, right[i].y});
    for (std::size_t i = right.size() - 1; i > 0; --i) points.push_back(right[i]);
    return points;
}

float Bump(float a, float at, float width) {
    float d = std::remainder(a - at, 2 * PI) / width;
    return std::exp(-d * d);
}

PictureGlass Heart() {
    // The classic heart curve, its dip at the top centre.
    std::vector<Vec2> points;
    for (int i = 0; i < SAMPLES; ++i) {
        float t = -2 * PI * static_cast<float>(i) / SAMPLES;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({x * 0.085f, (y + 17) * 0.085f});
    }
    return {"heart", points, MOUTH, std::nullopt, {}};
}

PictureGlass Star() {
    // Five points, two of them up, so the top centre is the notch between them.
    const float outer = 1.45f, inner = 0.74f;
    std::vector<Vec2> corners;
    for (int k = 0; k < 10; ++k) {
        float a = PI / 2 + k * PI / 5;
        float r = k % 2 == 0 ? inner : outer;
        corners.push_back({r * std::cos(a), outer + r * std::sin(a)});
    }
    return {"star", Densify(corners, 0.12f), MOUTH, std::nullopt, {}};
}

PictureGlass Circle() {
    return {"circle", Polar({0, 1.25f}, [](float) { return 1.25f; }), MOUTH, std::nullopt, {}};
}

PictureGlass Apple() {
    // Round, a little wider than tall, with the stem's dip on top and a softer one underneath.
    auto r = [](float a) {
        float x = std::cos(a), y = std::sin(a);
        float base = 1.22f / std::sqrt(x * x / 1.08f + y * y);
        return base * (1 - 0.2f * Bump(a, PI / 2, 0.38f) - 0.07f * Bump(a, -PI / 2, 0.45f));
    };
    auto points = Polar({0, 1.22f}, r);
    float low = 1e9f;
    for (Vec2 p : points) low = std::min(low, p.y);
    for (Vec2& p : points) p.y -= low;
    return {"apple", points, MOUTH, std::nullopt, {}};
}

PictureGlass Fish() {
    // An oval body swimming right with a forked tail on the left.
    const Vec2 c{0.22f, 0.95f};
    const float rx = 1.1f, ry = 0.95f;
    std::vector<Vec2> points;
    // The body from the top centre (x = 0) round the back to where the tail begins.
    float start = std::acos(-c.x / rx);
    for (int i = 0;; ++i) {
        float a = start + i * 0.06f;
        if (a > 2.55f) break;
        points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    for (Vec2 p : {Vec2{-1.05f, 1.2f}, Vec2{-1.5f, 1.75f}, Vec2{-1.32f, 0.95f}, Vec2{-1.5f, 0.15f}, Vec2{-1.05f, 0.7f}})
        points.push_back(p);
    for (int i = 0;; ++i) {
        float a = 3.75f + i * 0.06f;
        if (a > start + 2 * PI - 0.03f) break;
        points.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return {"fish", points, MOUTH, std::nullopt, {}};
}

PictureGlass Drop() {
    // A teardrop, round below and pointed above.
    std::vector<Vec2> points;
    for (int i = 0; i < SAMPLES; ++i) {
        float t = 2 * PI * static_cast<float>(i) / SAMPLES;
        float x = -std::sin(t) * std::pow(std::sin(t / 2), 0.85f);
        float y = std::cos(t);
        points.push_back({x * 1.45f, (y + 1) * 1.3f});
    }
    return {"drop", points, MOUTH, std::nullopt, {}};
}

PictureGlass CatHead() {
    // A wide round head with two pointed ears.
    auto r = [](float a) {
        float x = std::cos(a), y = std::sin(a);
        float head = 1.0f / std::sqrt(x * x / (1.25f * 1.25f) + y * y / (0.98f * 0.98f));
        return head + 0.62f * Bump(a, 55 * DEG, 0.2f) + 0.62f * Bump(a, 125 * DEG, 0.2f);
    };
    return {"cat", Polar({0, 0.98f}, r, 110), MOUTH, std::nullopt, {}};
}

PictureGlass House() {
    std::vector<Vec2> corners{{0, 2.55f},     {-1.35f, 1.35f}, {-1.08f, 1.35f}, {-1.08f, 0},
                              {1.08f, 0},     {1.08f, 1.35f},  {1.35f, 1.35f},  {0.78f, 1.85f},
                              {0.78f, 2.25f}, {0.52f, 2.25f},  {0.52f, 2.08f}};
    return {"house", Densify(corners, 0.12f), MOUTH, std::nullopt, {}};
}

PictureGlass Bell() {
    // The right half from the crown down to the flared rim, mirrored.
    std::vector<Vec2> right{{0, 2.5f},     {0.55f, 2.42f}, {0.86f, 2.1f},   {0.95f, 1.6f},  {1.02f, 1.05f},
                            {1.16f, 0.55f}, {1.38f, 0.28f}, {1.38f, 0.08f}, {0.7f, 0.02f},  {0, 0}};
    return {"bell", Smooth(MirrorRightHalf(right), 6), MOUTH, std::nullopt, {}};
}

PictureGlass Flower() {
    // Five round petals, two of them up, so the top centre is the notch between them.
    auto r = [](float a) {
        float petal = std::pow(std::fabs(std::cos(2.5f * (a - 126 * DEG))), 0.7f);
        return 0.86f + 0.56f * petal;
    };
    auto points = Polar({0, 1.38f}, r, 110);
    float low = 1e9f;
    for (Vec2 p : points) low = std::min(low, p.y);
    for (Vec2& p : points) p.y -= low;
    return {"flower", points, MOUTH, std::nullopt, {}};
}

PictureGlass Cloud() {
    // A flat-bottomed oval with three puffs on top, a valley between them at the top centre.
    auto r = [](float a) {
        float x = std::cos(a), y = std::sin(a);
        float ry = y > 0 ? 1.0f : 0.62f;
        float base = 1.0f / std::sqrt(x * x / (1.38f * 1.38f) + y * y / (ry * ry));
        float puffs = y > 0 ? 0.2f * std::pow(std::sin(2.6f * (a - PI / 2)), 2.0f) : 0;
        return base + puffs;
    };
    auto points = Polar({0, 0.7f}, r, 100);
    float low = 1e9f;
    for (Vec2 p : points) low = std::min(low, p.y);
    for (Vec2& p : points) p.y -= low;
    return {"cloud", points, MOUTH, std::nullopt, {}};
}

PictureGlass Moon() {
    // A round glass with a solid bead inside, so the liquid settles in a crescent beneath it. The
    // drops pile up beside the bead rather than under it, so its lines lie below it and beside it.
    return {"moon", Polar({0, 1.25f}, [](float) { return 1.25f; }), MOUTH, GlassIsland{{0, 1.52f}, 0.62f},
            {0.45f, 1.2f}};
}

std::vector<PictureGlass> MakePictures() {
    std::vector<PictureGlass> all{Heart(), Star(), Circle(), Apple(), Fish(),  Drop(),
                                  CatHead(), House(), Bell(), Flower(), Cloud(), Moon()};
    for (PictureGlass& glass : all) {
        if (!glass.lines.empty()) continue;
        // Two fill lines, a third and a half of the way up to the mouth.
        float mouth = 0;
        for (Vec2 p : GlassShapes::Vessel(glass)) mouth = std::max(mouth, p.y);
        float low = GlassShapes::Extent(glass).first.y;
        glass.lines = {low + (mouth - low) * 0.36f, low + (mouth - low) * 0.52f};
    }
    return all;
}

}  // namespace

float OrdinaryGlass::FloorAt(float x) const {
    // A circular arc through both corners and the lowest point.
    float half = innerWidth * 0.5f, r = (half * half + floorRise * floorRise) / (2 * floorRise);
    x = std::clamp(x, -half, half);
    return r - std::sqrt(std::max(r * r - x * x, 0.0f));
}

std::vector<Vec2> OrdinaryGlass::Floor(int pieces) const {
    std::vector<Vec2> points;
    for (int i = 0; i <= pieces; ++i) {
        float x = -innerWidth * 0.5f + innerWidth * static_cast<float>(i) / static_cast<float>(pieces);
        points.push_back({x, FloorAt(x)});
    }
    return points;
}

const ContainerShape& GlassShapes::Container() {
    static const ContainerShape shape;
    return shape;
}

const OrdinaryGlass& GlassShapes::Ordinary(int index) {
    static const OrdinaryGlass glasses[ORDINARY_COUNT] = {
        {1.78f, 2.1f, 0.12f, 0.18f, 0.15f, {0.75f, 0.95f, 1.15f, 1.35f, 1.55f}},
        {1.78f, 1.3f, 0.12f, 0.18f, 0.15f, {0.47f, 0.61f, 0.75f, 0.89f, 1.03f}},
    };
    return glasses[index == 1 ? 1 : 0];
}

const PictureGlass& GlassShapes::Picture(int order) {
    static const std::vector<PictureGlass> pictures = MakePictures();
    int index = order >= 1 && order <= PICTURE_COUNT ? order - 1 : 0;
    return pictures[static_cast<std::size_t>(index)];
}

namespace {

// The outline leaves the mouth going left at index `first` and comes back into it after `last`;
// the points of [last, n) and [0, first) lie in the mouth.
struct MouthEnds {
    std::size_t first = 0, last = 0;
    Vec2 left, right;  // where the outline crosses the mouth's edges
    bool open = false;
};

MouthEnds FindMouth(const PictureGlass& glass) {
    const auto& p = glass.outline;
    const float m = glass.mouthHalfWidth;
    std::size_t n = p.size();
    MouthEnds ends;
    while (ends.first < n && std::fabs(p[ends.first].x) < m) ++ends.first;
    ends.last = n;
    while (ends.last > ends.first && std::fabs(p[ends.last - 1].x) < m) --ends.last;
    if (ends.first == 0 || ends.first >= ends.last) return ends;
    auto crossing = [m](Vec2 inside, Vec2 outside) {
        float t = (m - std::fabs(inside.x)) / std::max(std::fabs(outside.x) - std::fabs(inside.x), 1e-6f);
        return inside + (outside - inside) * std::clamp(t, 0.0f, 1.0f);
    };
    ends.left = crossing(p[ends.first - 1], p[ends.first]);
    ends.right = crossing(p[ends.last % n], p[ends.last - 1]);
    ends.open = true;
    return ends;
}

}  // namespace

std::vector<Vec2> GlassShapes::Vessel(const PictureGlass& glass) {
    const auto& p = glass.outline;
    MouthEnds ends = FindMouth(glass);
    if (!ends.open) return {p.begin(), p.end()};
    std::vector<Vec2> path{ends.left};
    path.insert(path.end(), p.begin() + static_cast<long>(ends.first), p.begin() + static_cast<long>(ends.last));
    path.push_back(ends.right);
    return path;
}

std::vector<Vec2> GlassShapes::Mouth(const PictureGlass& glass) {
    const auto& p = glass.outline;
    MouthEnds ends = FindMouth(glass);
    if (!ends.open) return {};
    std::vector<Vec2> path{ends.right};
    path.insert(path.end(), p.begin() + static_cast<long>(ends.last), p.end());
    path.insert(path.end(), p.begin(), p.begin() + static_cast<long>(ends.first));
    path.push_back(ends.left);
    return path;
}

std::vector<std::pair<float, float>> GlassShapes::Spans(const PictureGlass& glass, float y) {
    std::vector<float> xs;
    const auto& p = glass.outline;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        if ((a.y <= y) == (b.y <= y)) continue;
        xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<float, float>> spans;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) spans.push_back({xs[i], xs[i + 1]});
    if (glass.island) {
        // The bead takes its chord out of whatever stretch it lies in, with a drop's room around
        // it: no drop fits between the bead and a line area right next to it.
        float dy = y - glass.island->center.y, r = glass.island->radius + ISLAND_CLEARANCE;
        if (std::fabs(dy) < r) {
            float half = std::sqrt(r * r - dy * dy);
            float l = glass.island->center.x - half, rr = glass.island->center.x + half;
            std::vector<std::pair<float, float>> cut;
            for (auto [a, b] : spans) {
                if (a < l) cut.push_back({a, std::min(b, l)});
                if (b > rr) cut.push_back({std::max(a, rr), b});
            }
            spans = cut;
        }
    }
    return spans;
}

std::pair<Vec2, Vec2> GlassShapes::Extent(const PictureGlass& glass) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 p : glass.outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}
