/*
 * Enter and Exit play the same tween in opposite directions, while Stay starts the three attention
 * tweens that Exit stops.
 */
#include "screens/ButtonSkipWiddget.h"

#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "screens/Tweeners.h"

void ButtonSkipWiddget::Hide() {
    Tweeners::Rewind(tweenerEnter);
}

void ButtonSkipWiddget::Enter() {
    Tweeners::Stop(tweenerShake);
    Tweeners::Forward(tweenerEnter);
}

void ButtonSkipWiddget::Stay() {
    if (_disable) return;
    Tweeners::Forward(tweenerShake);
    Tweeners::Forward(tweenerFlash);
    Tweeners::Forward(tweenerLight);
}

void ButtonSkipWiddget::Exit() {
    Tweeners::Stop(tweenerEnter);
    Tweeners::Stop(tweenerShake);
    Tweeners::Stop(tweenerFlash);
    Tweeners::Stop(tweenerLight);
    Tweeners::Reverse(tweenerEnter);
    // Nothing here clears this flag, so a later Stay does nothing, though Enter still plays.
    _disable = true;
}

float ButtonSkipWiddget::EnterDuration() const {
    // Zero without an enter tween, so a caller can use the result unchecked.
    return tweenerEnter ? tweenerEnter->duration : 0;
}
