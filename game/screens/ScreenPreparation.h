#pragma once
// Painting ahead what a screen opens with. A screen's first frames would otherwise paint its art,
// tens of milliseconds for a large card or wheel; a screen that knows it will open within seconds,
// while the player watches something calmer, has it painted then, a sprite a frame.
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class ScreenPreparation {
public:
    // Paints, one a frame (with any other screen's preparing), at the resting size the screen's scale-in tweens bring each to: every
    // sprite of `panel` but those under `skip` (a reveal that may never come), then each of `looks`
    // as `looker` will show it. Run by the screen, whose routines stop with it.
    static engine::Routine PaintAhead(const engine::GameObject& panel, const engine::GameObject* skip = nullptr,
                                      const engine::UISprite* looker = nullptr, std::vector<std::string> looks = {});
};
