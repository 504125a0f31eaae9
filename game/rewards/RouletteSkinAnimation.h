#pragma once
// The skin reveal of the roulette and the gem box: the won skin's picture pops in over a glow,
// with sparkles, and the reveal hides itself again after REVEAL_TIME. It hides itself when it
// first wakes, so the scene may leave it shown.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UISprite;
class UITweener;
}  // namespace engine
class SparkleBurst;

class RouletteSkinAnimation : public engine::Component {
public:
    static constexpr const char* SKIN_PATH = "Skins/glass_{0}_1";
    static constexpr float REVEAL_TIME = 4;  // seconds from Trigger until it hides itself

    // ---- set by the scene ----
    std::vector<SparkleBurst*> particles;
    std::vector<engine::UITweener*> tweeners;          // played from the start on each Trigger
    std::vector<engine::UISprite*> skinIconRenderers;  // show the won skin
    engine::GameObject* skinBackground = nullptr;      // the glow behind it

    // Puts the sprite "Skins/glass_{id}_1" on every icon, for the skins the wheel and the box
    // give (10..27) and only when that sprite exists; anything else changes nothing.
    void SetSkinId(int id);
    // Shows the reveal, with the background exactly when hasBg, and hides it REVEAL_TIME later.
    void Trigger(bool hasBg);
    void ContextTrigger() { Trigger(false); }
    // Collects every tween on the object and below into tweeners and disables them.
    void GetTweeners();

    void Awake() override;

private:
    engine::ScheduleId _hideCall = 0;
};
