/*
 * Builds a sequence's timeline through weak handles. Each step first passes Open, which gives the
 * node only while it is alive and its timeline is not yet fixed; tweens are then checked by Add
 * before the node takes them. A refused step changes nothing and still returns the sequence, so
 * the chain goes on. Steps are placed against the current duration or last start, so the order of
 * calls shapes the timeline.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/SequenceNode.h"

namespace engine {

namespace {

// The sequence behind a handle, if it may still take steps.
detail::SequenceNode* Open(const std::weak_ptr<detail::TweenNode>& handle,
                           std::shared_ptr<detail::TweenNode>& hold) {
    // The caller's hold keeps the node alive while the raw pointer returned here is in use.
    hold = handle.lock();
    if (!hold || hold->killed) return nullptr;
    auto* sequence = static_cast<detail::SequenceNode*>(hold.get());
    if (sequence->Locked()) {
        Log::Warning(
            "Sequence: step ignored: the sequence has already started or is inside another sequence");
        return nullptr;
    }
    return sequence;
}

}  // namespace

void Sequence::Add(const Tween& tween, Place place, float seconds) {
    std::shared_ptr<detail::TweenNode> hold;
    detail::SequenceNode* sequence = Open(_node, hold);
    if (!sequence) return;
    std::shared_ptr<detail::TweenNode> child = tween._node.lock();
    if (!child || child->killed) {
        Log::Warning("Sequence: step ignored: the tween is no longer alive");
        return;
    }
    // Longer cycles cannot form either: a sequence already inside another is locked and refuses
    // steps.
    if (child.get() == sequence) {
        Log::Warning("Sequence: step ignored: a sequence cannot contain itself");
        return;
    }
    if (child->nested) {
        Log::Warning("Sequence: step ignored: the tween is already inside a sequence");
        return;
    }
    if (child->begun || child->startedUp) {
        Log::Warning("Sequence: step ignored: the tween has already started");
        return;
    }
    // The loop count must be finite before AddChild reads the child's full duration to size the
    // timeline.
    if (child->Endless()) {
        Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
        child->loops = 1;
    }
    child->nested = true;
    // Appending 0.3 s and then 0.5 s starts them at 0 and 0.3; a Join after that also starts at
    // 0.3. After an interval, Join goes to the interval's beginning.
    double at = place == Place::End        ? sequence->duration
                : place == Place::WithLast ? sequence->LastStart()
                                           : std::max(0.0f, seconds);
    sequence->AddChild(std::move(child), at);
}

Sequence& Sequence::Append(const Tween& tween) {
    Add(tween, Place::End, 0);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Add(tween, Place::WithLast, 0);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    Add(tween, Place::At, seconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    std::shared_ptr<detail::TweenNode> hold;
    if (auto* sequence = Open(_node, hold)) sequence->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    std::shared_ptr<detail::TweenNode> hold;
    // A callback takes no time, so several appended in a row share one moment and run in the order
    // added.
    if (auto* sequence = Open(_node, hold)) sequence->AddCallback(std::move(fn), sequence->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    std::shared_ptr<detail::TweenNode> hold;
    if (auto* sequence = Open(_node, hold)) sequence->AddCallback(std::move(fn), std::max(0.0f, seconds));
    return *this;
}

}  // namespace engine
