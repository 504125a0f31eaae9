#include "screens/ScreenPreparation.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UISprite.h"

namespace {

// True when `object` is `part` or lies under it.
bool Within(const engine::GameObject& object, const engine::GameObject* part) {
    for (const engine::GameObject* o = &object; o && part; o = o->Parent())
        if (o == part) return true;
    return false;
}

// The frame the last sprite was painted ahead in: whichever screens are preparing, one sprite a frame.
long& LastPaintFrame() {
    static long frame = -1;
    return frame;
}

// Waits for a frame in which no sprite has been painted ahead yet, and claims it.
engine::Routine NextPaintFrame(const engine::GameObject& panel) {
    do {
        co_await engine::NextFrame{};
    } while (panel.GetWorld().Time().frameCount == LastPaintFrame());
    LastPaintFrame() = panel.GetWorld().Time().frameCount;
}

}  // namespace

engine::Routine ScreenPreparation::PaintAhead(const engine::GameObject& panel, const engine::GameObject* skip,
                                              const engine::UISprite* looker, std::vector<std::string> looks) {
    std::vector<const engine::UISprite*> shown;
    std::set<std::string> names;
    for (const engine::UISprite* sprite : panel.GetComponentsInChildren<engine::UISprite>(true))
        if (!Within(sprite->GetGameObject(), skip) && names.insert(sprite->SpriteName()).second)
            shown.push_back(sprite);
    for (const engine::UISprite* sprite : shown) {
        co_await NextPaintFrame(panel);
        sprite->PrepareUnscaled();
    }
    for (const std::string& look : looks) {
        if (!looker || !names.insert(look).second) continue;
        co_await NextPaintFrame(panel);
        looker->PrepareUnscaledAs(look);
    }
}
