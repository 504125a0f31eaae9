/*
 * Changes the reveal's picture and runs its show. A caller picks the skin with SetSkinId, then
 * calls Trigger, which restarts the effects and schedules the hide. The two are independent: an id
 * that SetSkinId turns down leaves the previous picture in place for the next Trigger.
 */
#include "rewards/RouletteSkinAnimation.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UISprite.h"
#include "rewards/SparkleBurst.h"

namespace {

constexpr int FIRST_REVEALED_SKIN = 10;
constexpr int LAST_SKIN = 27;

}  // namespace

void RouletteSkinAnimation::Awake() {
    GetGameObject().SetActive(false);
}

void RouletteSkinAnimation::SetSkinId(int id) {
    if (id < FIRST_REVEALED_SKIN || id > LAST_SKIN) return;
    std::string path = SKIN_PATH;
    // The 3 is the length of "{0}", so id 12 gives "Skins/glass_12_1".
    path.replace(path.find("{0}"), 3, std::to_string(id));
    if (!engine::SpriteLibrary::Has(path)) return;
    for (engine::UISprite* icon : skinIconRenderers)
        if (icon) icon->SetSpriteName(path);
}

void RouletteSkinAnimation::Trigger(bool hasBg) {
    GetGameObject().SetActive(true);
    if (skinBackground) skinBackground->SetActive(hasBg);
    for (SparkleBurst* effect : particles)
        if (effect) effect->Play();
    for (engine::UITweener* tween : tweeners) {
        if (!tween) continue;
        // Rewinding comes first, so a tween that ran to its end in an earlier reveal plays again
        // in full.
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
    // Hiding cancels the call, so a reveal shown again starts a fresh REVEAL_TIME.
    if (_hideCall) CancelSchedule(_hideCall);
    engine::Weak<engine::GameObject> self(&GetGameObject());
    _hideCall = Schedule(
        [this, self] {
            _hideCall = 0;
            if (self) self->SetActive(false);
        },
        REVEAL_TIME);
}

void RouletteSkinAnimation::GetTweeners() {
    tweeners = GetGameObject().GetComponentsInChildren<engine::UITweener>(true);
    for (engine::UITweener* tween : tweeners) tween->SetEnabled(false);
}
