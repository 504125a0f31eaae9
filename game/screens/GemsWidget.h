#pragma once
// The gem counter at the top of every screen of the main scene: the balance as decimal text, set
// at once or counted up (or down) over a duration.
#include "engine/core/Component.h"

namespace engine {
class UILabel;
}

class GemsWidget : public engine::Component {
public:
    engine::UILabel* gemValue = nullptr;

    // Shows newValue at once (a running count stops).
    void SetGem(int newValue);
    // Counts from the number shown to newValue over animateDuration seconds of game time. Text
    // that is not a number logs the parse error and changes nothing.
    void SetGemAnimated(int newValue, float animateDuration);
    bool IsCounting() const;

private:
    engine::Routine AnimateGemValue(int oldValue, int newValue, float duration);
    void Show(int value);

    engine::RoutineId _counting = 0;
};
