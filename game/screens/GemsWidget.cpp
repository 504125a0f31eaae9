/*
 * Shows a number on a label, either at once or through a routine that counts a little further each
 * frame. The label's own text is the starting value, so a new count begun during another carries
 * on from the number on screen.
 */
#include "screens/GemsWidget.h"

#include <charconv>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/TimeState.h"
#include "engine/ui/UILabel.h"

void GemsWidget::Show(int value) {
    if (gemValue) gemValue->SetText(std::to_string(value));
}

bool GemsWidget::IsCounting() const {
    // The id stays set after a count ends by itself, so the scheduler has to be asked as well.
    return _counting != 0 && GetWorld().Routines().IsRunning(_counting);
}

void GemsWidget::SetGem(int newValue) {
    if (_counting) StopRoutine(_counting);
    _counting = 0;
    Show(newValue);
}

void GemsWidget::SetGemAnimated(int newValue, float animateDuration) {
    const std::string text = gemValue ? gemValue->Text() : std::string();
    int oldValue = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), oldValue);
    // The whole text must parse: "12a" stops early and an empty text fails, and both end here.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("GemsWidget: cannot parse \"" + text + "\" as a number");
        return;
    }
    if (newValue == oldValue) return;
    if (_counting) StopRoutine(_counting);
    _counting = StartRoutine(AnimateGemValue(oldValue, newValue, animateDuration));
}

engine::Routine GemsWidget::AnimateGemValue(int oldValue, int newValue, float duration) {
    if (duration <= 0) {
        Show(newValue);
        co_return;
    }
    float timer = 0;
    do {
        co_await engine::NextFrame{};
        timer += Time().deltaTime;
        // From 100 to 200 over 2 s, 0.5 s in shows 125; the cast drops the fraction.
        Show(oldValue + static_cast<int>(timer / duration * static_cast<float>(newValue - oldValue)));
    } while (timer < duration);
    // A last frame at 2.5 s would leave 225 on screen, so the exact target is written over it.
    if (timer > duration) Show(newValue);
}
