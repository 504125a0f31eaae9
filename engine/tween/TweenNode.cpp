/*
 * Moves a play head along a delay and its loops, turning each move into rendered cycles and
 * callbacks. GotoPosition clamps the target, runs Startup once, splits the way into loops with
 * CycleAt and hands each piece to the derived RenderCycle. A callback may kill the node, so killed
 * is tested again before the move goes on.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"

namespace engine::detail {

double TweenNode::FullDuration() const {
    // A zero-length node ignores loops, even -1, so its span is just the delay. Otherwise delay
    // 0.5, duration 2 and 3 loops give 6.5.
    if (duration <= 0) return delay;
    if (Endless()) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

float TweenNode::EaseAt(float t) const {
    if (curve && !curve->Empty()) {
        // Maps t onto the curve's own time range: with keys from 2 to 4, t = 0.5 is read at 3.
        float start = curve->StartTime();
        return curve->Evaluate(start + t * (curve->EndTime() - start));
    }
    return shaped ? EaseValue(ease, t, overshoot, period) : EaseValue(ease, t);
}

bool TweenNode::TargetAlive() const {
    return !tracksTarget || targetLife.IsLive();
}

bool TweenNode::LinksBroken() const {
    if (hasLink && !link.IsLive()) return true;
    if (hasOwner) {
        Component* c = owner.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) return true;
    }
    return false;
}

void TweenNode::Fire(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out first, so a callback that assigns a new function to its slot does not destroy the
    // one still running. The old one goes back only if the slot was left empty.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

void TweenNode::Rewind() {
    position = 0;
    begun = false;
    complete = false;
}

void TweenNode::MarkKilled() {
    killed = true;
    playing = false;
}

std::pair<std::int64_t, double> TweenNode::CycleAt(double t) const {
    if (duration <= 0) return {0, 0};
    auto cycle = static_cast<std::int64_t>(std::floor(t / duration));
    // The end belongs to the last loop, not to the start of one more: with duration 2 and 3 loops,
    // t = 5 gives {2, 1} and t = 6 gives {2, 2}.
    if (loops >= 0 && cycle >= loops) return {loops - 1, duration};
    double local = std::clamp(t - static_cast<double>(cycle) * duration, 0.0, duration);
    return {cycle, local};
}

void TweenNode::GotoPosition(double target, Callbacks callbacks) {
    double full = FullDuration();
    target = std::clamp(target, 0.0, full);
    bool first = !begun;
    double prev = position;
    // The first placement goes on even at position 0, so that the start gets shown.
    if (!first && target == prev) return;
    begun = true;
    position = target;
    bool wasComplete = complete;
    complete = !Endless() && target >= full;
    // A tween whose target is gone keeps time (so its sequence stays in step) but shows nothing.
    if (!TargetAlive()) return;
    bool own = callbacks != Callbacks::None;

    // Still waiting out the delay.
    if (target < delay && (first || prev < delay)) return;

    if (!startedUp) {
        // Rewind above does not clear this, so a restart neither runs Startup nor fires onStart
        // again.
        startedUp = true;
        Startup();
        if (own) Fire(onStart);
        if (killed) return;
    }

    // The start of the first loop counts as crossed when the head has only now left the delay.
    bool entered = first || prev < delay;
    double from = entered ? 0 : prev - delay;
    double to = std::max(0.0, target - delay);
    if (duration <= 0) {
        RenderCycle(0, 0, 0, entered, callbacks);
        if (killed) return;
    } else if (to >= from) {
        auto [fromCycle, fromLocal] = CycleAt(from);
        auto [toCycle, toLocal] = CycleAt(to);
        // Each loop touched is rendered: with duration 1, going from 0.5 to 2.25 shows 0.5 to 1, 0
        // to 1, then 0 to 0.25, with two onStepComplete calls between them.
        for (std::int64_t c = fromCycle; c <= toCycle; ++c) {
            if (c != fromCycle && loopType == LoopType::Restart) BeginLoop();
            RenderCycle(c, c == fromCycle ? fromLocal : 0.0, c == toCycle ? toLocal : duration,
                        entered || c != fromCycle, callbacks);
            if (killed) return;
            if (c != toCycle && own) {
                Fire(onStepComplete);
                if (killed) return;
            }
        }
    } else {
        // Backwards: only a yoyo sequence plays its children this way.
        auto [fromCycle, fromLocal] = CycleAt(from);
        auto [toCycle, toLocal] = CycleAt(to);
        for (std::int64_t c = fromCycle; c >= toCycle; --c) {
            RenderCycle(c, c == fromCycle ? fromLocal : duration, c == toCycle ? toLocal : 0.0, false,
                        callbacks);
            if (killed) return;
        }
    }

    if (!own) return;
    Fire(onUpdate);
    if (killed) return;
    // The last loop's onStepComplete comes from here, since the loop above skips it for toCycle.
    if (complete && !wasComplete) {
        Fire(onStepComplete);
        if (killed) return;
        Fire(onComplete);
    }
}

}  // namespace engine::detail
