/*
 * Flies gems from a source to a destination, using a pool built once in Start. Trigger shows the
 * label and sends the wanted number of gems through Fly; each gem's tween sequence ends in Land,
 * which hides the gem, counts it and raises onEnded at the last one.
 */
#include "core/CollectGemEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UILabel.h"
#include "platform/CustomVibration.h"

void CollectGemEffect::Start() {
    for (auto& gem : pool) {
        gem = &GetWorld().Instantiate(gemTemplate, &GetGameObject());
        gem->SetActive(false);
    }
}

engine::Vec3 CollectGemEffect::GetRandomPointInRange(float radius) {
    float angle = engine::Random::Range(0.0f, 360.0f) * engine::DEG_TO_RAD;
    // Angle and distance are drawn separately, so the points lie denser near the centre than at
    // the rim.
    float distance = engine::Random::Range(0.1f, radius);
    return {std::cos(angle) * distance, std::sin(angle) * distance, 0};
}

void CollectGemEffect::EditorTrigger() {
    Trigger(GEM_50, 20);
    engine::Log::Debug("EditorTrigger");
}

void CollectGemEffect::Trigger(const std::string& gemValue, int visualAmount) {
    if (gemValueLable) {
        gemValueLable->SetText(gemValue);
        if (source) gemValueLable->GetGameObject().SetPosition(source->Position());
        if (auto* scale = gemValueLable->GetComponent<engine::TweenScale>()) {
            scale->ResetToBeginning();
            scale->PlayForward();
        }
    }
    // The pool holds AMOUNT gems, so a larger request is cut to that. With zero or less the label
    // still shows, but no gem flies and onEnded is not raised.
    visualAmount = std::min(visualAmount, AMOUNT);
    counter = 0;
    if (visualAmount <= 0) return;
    for (int i = 0; i < visualAmount; ++i)
        if (pool[i]) Fly(*pool[i], i, visualAmount);
}

void CollectGemEffect::Fly(engine::GameObject& gem, int index, int visualAmount) {
    engine::Vec3 from = source ? source->Position() : engine::Vec3{};
    engine::Vec3 to = destination ? destination->Position() : engine::Vec3{};
    gem.SetPosition(from);
    gem.SetRotation(engine::Random::Range(0.0f, 360.0f));
    engine::Vec3 p = GetRandomPointInRange(spreadRange);
    engine::TweenSystem& tweens = engine::Tweens(GetWorld());
    // The effect or the gem may be gone before the flight ends, so the callback holds both weakly.
    engine::Weak<CollectGemEffect> self(this);
    engine::Weak<engine::GameObject> weakGem(&gem);
    // Only the drift in the middle depends on the index. With 20 gems it lasts 0.1 s for the first
    // and 1.05 s for the last, so they land 0.05 s apart, from 0.9 s to 1.85 s.
    tweens.CreateSequence()
        .Append(tweens.Move(gem, from + p, 0.3f).SetEase(engine::Ease::InCubic))
        .Append(tweens.Move(gem, from + p * 1.1f, 1.0f / visualAmount * index + 0.1f).SetEase(engine::Ease::Linear))
        .Append(tweens.Move(gem, to, 0.5f).SetEase(engine::Ease::InOutCubic))
        .OnComplete([self, weakGem, visualAmount] {
            if (self && weakGem) self->Land(*weakGem, visualAmount);
        });
    gem.SetActive(true);
}

void CollectGemEffect::Land(engine::GameObject& gem, int visualAmount) {
    ++counter;
    gem.SetActive(false);
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    if (counter != visualAmount) return;
    onEnded.Raise();
    if (gemValueLable)
        if (auto* scale = gemValueLable->GetComponent<engine::TweenScale>()) scale->PlayReverse();
}
