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

// The first sprite of `panel`, but those under `skip`, whose art is not in `done`; it goes in.
const engine::UISprite* NextToPaint(const engine::GameObject& panel, const engine::GameObject* skip,
                                    std::set<std::string>& done) {
    for (const engine::UISprite* sprite : panel.GetComponentsInChildren<engine::UISprite>(true))
        if (!Within(sprite->GetGameObject(), skip) && done.insert(sprite->SpriteName()).second) return sprite;
    return nullptr;
}

}  // namespace

engine::Routine ScreenPreparation::PaintAhead(const engine::GameObject& panel, const engine::GameObject* skip,
                                              const engine::UISprite* looker, std::vector<std::string> looks) {
    // The panel is looked through again each frame: its widgets may come and go meanwhile.
    // A large sprite (the roulette's wheel) is painted a band a frame: whole, it stalled a frame
    // of the stage clear's entrance by some 45 ms.
    std::set<std::string> done;
    for (;;) {
        co_await NextPaintFrame(panel);
        const engine::UISprite* sprite = NextToPaint(panel, skip, done);
        if (!sprite) break;
        engine::Weak<const engine::UISprite> held(sprite);
        std::string name = sprite->SpriteName();
        while (held.IsLive() && !held->PrepareUnscaledBand(name)) co_await NextPaintFrame(panel);
    }
    for (const std::string& look : looks) {
        if (!looker || !done.insert(look).second) continue;
        co_await NextPaintFrame(panel);
        looker->PrepareUnscaledAs(look);
    }
}
