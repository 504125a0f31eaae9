/*
 * Enabling the object plays the alpha and scale tweens forward and schedules the fade-out;
 * disabling it puts scale, tint and tweens back to rest. Show relies on this by switching the
 * object off and on.
 */
#include "core/StatusEffect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/Tweeners.h"

void StatusEffect::OnEnable() {
    // Looked up once, so that _color comes from the sprite before the tweens have touched it.
    if (!_cached) {
        _cached = true;
        for (const auto& c : GetGameObject().Components())
            if (auto* tint = dynamic_cast<engine::Tintable*>(c.get()); tint && !_sprite) _sprite = tint;
        if (_sprite) _color = _sprite->GetTint().WithAlpha(0);
        _alpha = GetComponent<engine::TweenAlpha>();
        _scale = GetComponent<engine::TweenScale>();
    }
    if (_alpha) _alpha->PlayForward();
    if (_scale) _scale->PlayForward();
    bool tutorialMiss = UserData::IsTutorial() && GetGameObject().Name().find("Miss") != std::string::npos;
    // The stay is counted from the end of the fade-in: an alpha tween of 0.3 s starts to reverse
    // after 1.8 s, or after 3.3 s for a tutorial miss.
    float stay = (_alpha ? _alpha->duration : 0) + (tutorialMiss ? TUTORIAL_MISS_STAY_SECONDS : STAY_SECONDS);
    _seq = Schedule([this] {
        if (_alpha) _alpha->PlayReverse();
    }, stay);
}

void StatusEffect::OnDisable() {
    GetGameObject().SetLocalScale({REST_SCALE, REST_SCALE, REST_SCALE});
    if (_sprite) _sprite->SetTint(_color);
    if (_alpha) _alpha->ResetToBeginning();
    if (_scale) _scale->ResetToBeginning();
}

void StatusEffect::Show() {
    // Without this, the fade-out left from the previous show would cut the new one short.
    CancelSchedule(_seq);
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

void StatusEffect::PrepareFirstShow() {
    const engine::GameObject& self = GetGameObject();
    std::vector<float> scales = Tweeners::ScalesShown(GetComponent<engine::TweenScale>());
    // The sprite is prepared at its largest scale only, the captions at each scale.
    if (auto* sprite = GetComponent<engine::UISprite>())
        sprite->PrepareAtScale(self, *std::max_element(scales.begin(), scales.end()));
    for (engine::UILabel* caption : self.GetComponentsInChildren<engine::UILabel>(true))
        for (float scale : scales) caption->PrepareAtScale(self, scale);
}
