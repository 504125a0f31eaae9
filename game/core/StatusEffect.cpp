#include "core/StatusEffect.h"

#include <string>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"

void StatusEffect::OnEnable() {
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
    CancelSchedule(_seq);
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}
