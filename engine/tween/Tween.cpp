/*
 * Implements the handle side of tweens and sequences: each call locks the weak handle, checks the
 * node's state, then writes a field or asks the node's system to act. Most settings and all
 * controls pass through Editable, which refuses nodes driven by a sequence and, for timing, nodes
 * that have started. Easing and callbacks bypass it, so they can still change on nested or running
 * tweens. Setters return the handle even when nothing was done, so a chain continues on a dead
 * one.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using detail::TweenNode;

// A dead or killed node gives null silently, while a nested or started one also logs which call
// was ignored. The shared pointer returned keeps the node alive until the caller has finished with
// it.
template <typename Self>
std::shared_ptr<TweenNode> TweenControls<Self>::Editable(const char* what, bool beforeStart) const {
    std::shared_ptr<TweenNode> node = _node.lock();
    if (!node || node->killed) return nullptr;
    if (node->nested) {
        Log::Warning(std::string("Tween: ") + what + " ignored: the tween is driven by a sequence");
        return nullptr;
    }
    if (beforeStart && (node->begun || node->startedUp)) {
        Log::Warning(std::string("Tween: ") + what + " ignored: the tween has already started");
        return nullptr;
    }
    return node;
}

// --- queries

template <typename Self>
bool TweenControls<Self>::IsActive() const {
    auto node = _node.lock();
    return node && !node->killed;
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
    auto node = _node.lock();
    return node && !node->killed && node->playing && !node->complete;
}

template <typename Self>
bool TweenControls<Self>::IsComplete() const {
    auto node = _node.lock();
    return node && node->complete;
}

template <typename Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    auto node = _node.lock();
    // A loop without length gives 0 even when it repeats endlessly.
    if (!node || node->duration <= 0) return 0;
    if (!includeLoops) return static_cast<float>(node->duration);
    // Must come before the product, because endless loops are stored as -1 and would give a
    // negative time. Three loops of 0.5 s give 1.5.
    if (node->Endless()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(node->duration * node->loops);
}

template <typename Self>
float TweenControls<Self>::Elapsed() const {
    auto node = _node.lock();
    // position counts the delay too: at 0.7 with a delay of 0.5, 0.2 seconds have been played.
    if (!node || node->position <= node->delay) return 0;
    return static_cast<float>(node->position - node->delay);
}

// --- settings

template <typename Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    SetEase(ease, 0, 0);
    // The call above does the checks and marks the shape as given; clearing the mark keeps its
    // zeros from counting as a chosen overshoot and period.
    if (auto node = _node.lock()) node->shaped = false;
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    auto node = _node.lock();
    if (!node || node->killed) return Me();
    if (node->IsSequence()) {
        Log::Warning("Tween: SetEase ignored: a sequence plays its timeline linearly");
        return Me();
    }
    node->ease = ease;
    node->shaped = true;
    node->overshoot = overshootOrAmplitude;
    node->period = period;
    // A named ease replaces an earlier curve, which would otherwise stay set on the node.
    node->curve.reset();
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
    auto node = _node.lock();
    if (!node || node->killed) return Me();
    if (node->IsSequence()) {
        Log::Warning("Tween: SetEase ignored: a sequence plays its timeline linearly");
        return Me();
    }
    node->curve = curve;
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // The comparison also turns a NaN into no delay.
    if (auto node = Editable("SetDelay", true)) node->delay = seconds > 0 ? seconds : 0;
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto node = Editable("SetLoops", true)) {
        // Any negative count is stored as -1, so -3 means endless; 0 becomes 1 and 4 stays 4.
        node->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        node->loopType = type;
    }
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    // The node itself decides whether it can be relative, and its false result leads to the
    // warning.
    if (auto node = Editable("SetRelative", true))
        if (!node->SetRelative(relative))
            Log::Warning("Tween: SetRelative ignored: a sequence has no end value");
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::From(bool relative) {
    if (auto node = Editable("From", true))
        if (!node->MakeFrom(relative)) Log::Warning("Tween: From ignored: no live value to tween");
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    // May change while the tween runs; it is refused only inside a sequence, whose clock drives
    // the tween.
    if (auto node = Editable("SetUpdate", false)) node->unscaled = unscaled;
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (auto node = Editable("SetAutoKill", false)) node->autoKill = autoKill;
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetLink(const GameObject& object) {
    if (auto node = Editable("SetLink", false)) {
        // The flag tells a tween that never had a link from one whose linked object is gone; the
        // weak reference alone would look dead in both cases.
        node->hasLink = true;
        // The cast is needed only because Weak is built from a non-const pointer; the object is
        // not changed here.
        node->link = Weak<GameObject>(const_cast<GameObject*>(&object));
    }
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::SetOwner(const Component& owner) {
    if (auto node = Editable("SetOwner", false)) {
        // As with the link, the flag separates having no owner from having lost one.
        node->hasOwner = true;
        node->owner = Weak<Component>(const_cast<Component*>(&owner));
    }
    return Me();
}

// --- callbacks

template <typename Self>
Self& TweenControls<Self>::OnStart(std::function<void()> fn) {
    // Does not use Editable, so a callback can be set on a tween that has started or sits in a
    // sequence. On a dead handle fn is simply dropped.
    auto node = _node.lock();
    if (node && !node->killed) node->onStart = std::move(fn);
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    auto node = _node.lock();
    if (node && !node->killed) node->onUpdate = std::move(fn);
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> fn) {
    auto node = _node.lock();
    if (node && !node->killed) node->onStepComplete = std::move(fn);
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    auto node = _node.lock();
    if (node && !node->killed) node->onComplete = std::move(fn);
    return Me();
}

template <typename Self>
Self& TweenControls<Self>::OnKill(std::function<void()> fn) {
    auto node = _node.lock();
    if (node && !node->killed) node->onKill = std::move(fn);
    return Me();
}

// --- controls

template <typename Self>
void TweenControls<Self>::Pause() {
    // Pausing only clears a flag and leaves the position as it is; the other controls go through
    // the system.
    if (auto node = Editable("Pause", false)) node->playing = false;
}

template <typename Self>
void TweenControls<Self>::Play() {
    if (auto node = Editable("Play", false)) node->system->PlayNode(*node);
}

template <typename Self>
void TweenControls<Self>::Restart() {
    if (auto node = Editable("Restart", false)) node->system->RestartNode(*node);
}

template <typename Self>
void TweenControls<Self>::Complete(bool withCallbacks) {
    if (auto node = Editable("Complete", false)) node->system->CompleteNode(*node, withCallbacks);
}

template <typename Self>
void TweenControls<Self>::Kill(bool complete) {
    auto node = Editable("Kill", false);
    if (!node) return;
    // A busy node is killed without the jump to its end. Otherwise completion comes first, so the
    // final values are in place before the kill, and node keeps the tween alive across both calls.
    if (complete && !node->busy) node->system->CompleteNode(*node, false);
    node->system->KillNode(*node, true);
}

// The member templates are defined only in this file and the headers declare these two
// instantiations extern, so a further handle type would need its own line here to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
