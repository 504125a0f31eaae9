#pragma once
// The one description of the physics figures' scene, shared by the three worlds that step it: a
// glass-shaped container (an open box) and drops of one size, either packed at rest on its floor
// ("pile") or spread above it ("fall"). Everything is in game units; each world converts as it is
// configured to. The start positions are the same in every world (a fixed seed for the jitter).
#include <vector>

#include "engine/core/Vec.h"

namespace bench {

enum class DropPhase {
    Pile,  // packed on the floor, settling under its own weight
    Fall,  // spread over the glass, falling and landing on each other
};

struct DropMaterial {
    float radius = 0.08f;  // the game's drop template radius when one exists
    float density = 1;     // kilograms per square game unit
    float friction = 0.4f;
    float bounciness = 0;
};

struct GlassShape {
    static constexpr float INNER_HALF_WIDTH = 1.5f;
    static constexpr float WALL = 0.5f;           // thick enough that no drop tunnels at the speed limit
    static constexpr float INNER_HEIGHT = 24.0f;  // holds the tallest spread of 2,000 drops

    struct Box {
        engine::Vec2 centre;
        engine::Vec2 size;
    };
    // Floor, left wall, right wall, for worlds built of thick boxes.
    static std::vector<Box> Boxes();
    // The inner outline as an open chain (top left, bottom left, bottom right, top right), for a
    // world with thin walls.
    static std::vector<engine::Vec2> InnerOutline();
};

struct DropLayout {
    DropPhase phase = DropPhase::Pile;
    int count = 1000;
    DropMaterial material;
    // The engine's contact handlers return at once: a profile's control, the engine's layer without
    // the game's own work on each contact.
    bool idleHandlers = false;

    // Drop centres: the pile in staggered rows just apart, bottom up; the fall in a looser grid with
    // a little jitter so the columns do not stack like coins.
    std::vector<engine::Vec2> Positions() const;
};

}  // namespace bench
