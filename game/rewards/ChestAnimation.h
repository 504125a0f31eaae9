#pragma once
// The gem box's chest: it comes in (entry tweens and sparkles), goes away again on a refusal, or
// bursts open (end tweens and sparkles) and hides itself OPEN_TIME later. It hides itself when it
// first wakes, so the scene may leave it shown.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UITweener;
}
class SparkleBurst;

class ChestAnimation : public engine::Component {
public:
    static constexpr float OPEN_TIME = 4;  // seconds from TriggerOpen until it hides itself

    // ---- set by the scene ----
    std::vector<SparkleBurst*> entryParticles;  // run while the closed chest waits
    std::vector<engine::UITweener*> entryTweeners;
    std::vector<SparkleBurst*> endParticles;  // the burst as it opens
    std::vector<engine::UITweener*> endTweeners;

    // Shows the closed chest: starts the entry sparkles and plays the entry tweens from their
    // start. The end tweens go back to their start too, so a chest opened before shows closed.
    void TriggerShow();
    // Stops the entry sparkles (clearing them) and plays the entry tweens in reverse.
    void Hide();
    // Stops the entry sparkles, bursts the end ones, plays the end tweens from their start.
    void TriggerOpen();
    // Collects every tween on the object and below into endTweeners and disables them.
    void GetTweeners();

    void Awake() override;

private:
    engine::ScheduleId _hideCall = 0;
};
