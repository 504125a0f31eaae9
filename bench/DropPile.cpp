/*
 * Supplies the glass and the drops' start centres as plain data, with the inner floor at y = 0 and
 * x = 0 midway between the walls. Boxes and outline come from the same constants, so both describe
 * one inner space. Positions starts a new jitter generator on each call, so equal layouts give
 * equal positions.
 */
#include "DropPile.h"

#include <cmath>
#include <cstdint>

namespace bench {

std::vector<GlassShape::Box> GlassShape::Boxes() {
    const float outer = 2 * INNER_HALF_WIDTH + 2 * WALL;
    return {
        {{0, -WALL / 2}, {outer, WALL}},
        {{-INNER_HALF_WIDTH - WALL / 2, INNER_HEIGHT / 2}, {WALL, INNER_HEIGHT}},
        {{INNER_HALF_WIDTH + WALL / 2, INNER_HEIGHT / 2}, {WALL, INNER_HEIGHT}},
    };
}

std::vector<engine::Vec2> GlassShape::InnerOutline() {
    return {{-INNER_HALF_WIDTH, INNER_HEIGHT},
            {-INNER_HALF_WIDTH, 0},
            {INNER_HALF_WIDTH, 0},
            {INNER_HALF_WIDTH, INNER_HEIGHT}};
}

namespace {

// A small fixed-seed generator: the same jitter in every world and on every machine.
class Jitter {
public:
    float Next() {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 24 bits fit a float exactly, giving a value from -0.5 up to but not including
        // 0.5.
        return static_cast<float>((_state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000) - 0.5f;
    }

private:
    std::uint64_t _state = 0x5eed;
};

}  // namespace

std::vector<engine::Vec2> DropLayout::Positions() const {
    std::vector<engine::Vec2> out;
    out.reserve(static_cast<std::size_t>(count));
    const float r = material.radius;
    const float left = -GlassShape::INNER_HALF_WIDTH;
    const float width = 2 * GlassShape::INNER_HALF_WIDTH;
    Jitter jitter;
    if (phase == DropPhase::Pile) {
        // Staggered rows with 2% of a diameter between neighbours: nothing overlaps at the start.
        const float dx = 2.04f * r;
        // With odd rows shifted by 1.02r, this rise keeps diagonal neighbours 2.04r apart too.
        const float dy = std::sqrt(3.0f) * 1.02f * r;
        // One spacing is held back for the odd rows' shift: radius 0.08 gives 2.8368 / 0.1632, so
        // 17 columns. The radius must leave at least one, as i is divided by it.
        const int columns = static_cast<int>((width - 2.04f * r) / dx);
        for (int i = 0; i < count; ++i) {
            int row = i / columns, column = i % columns;
            float x = left + 1.02f * r + column * dx + (row % 2 ? 0.5f * dx : 0);
            out.push_back({x, 1.02f * r + row * dy});
        }
    } else {
        const float spacing = 2.2f * r;
        const int columns = static_cast<int>((width - 2.2f * r) / spacing);
        for (int i = 0; i < count; ++i) {
            int row = i / columns, column = i % columns;
            // Jitter moves a drop at most 0.05r, well inside the 0.2r gap between neighbours.
            float x = left + 1.1f * r + column * spacing + 0.1f * r * jitter.Next();
            out.push_back({x, 0.5f + row * spacing});
        }
    }
    return out;
}

}  // namespace bench
