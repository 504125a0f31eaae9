/*
 * Plays child nodes and callbacks as one timeline, forwards or backwards. Items stay sorted by
 * start; Scrub cuts each move of the clock at the item boundaries inside it, and ScrubSegment
 * moves the children and fires the callbacks that each piece touches. Times are seconds within one
 * loop, and children receive them relative to their own start. A step may kill the sequence, so
 * killed is checked after every item and every piece.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::detail {

SequenceNode::SequenceNode() {
    ease = Ease::Linear;
}

void SequenceNode::Insert(Item item) {
    // upper_bound places the item after those with an equal start, which keeps them in the order
    // added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    duration = std::max(duration, item.start + item.span);
    // This is the item added last, not the latest in time: after inserting at 0, a Join goes to 0.
    // Both this and the duration are read from item before it is moved away.
    _lastStart = item.start;
    _items.insert(at, std::move(item));
}

void SequenceNode::AddChild(std::shared_ptr<TweenNode> child, double at) {
    // Read before the child is moved into the item. The span is stored, so the child's timing must
    // not change afterwards.
    double span = child->FullDuration();
    Insert(Item{at, span, std::move(child), {}});
}

void SequenceNode::AddCallback(std::function<void()> fn, double at) {
    Insert(Item{at, 0, nullptr, std::move(fn)});
}

// An interval leaves no item; it only lengthens the timeline, so the next appended step starts
// later.
void SequenceNode::AddInterval(double seconds) {
    _lastStart = duration;
    duration += std::max(0.0, seconds);
}

void SequenceNode::Rewind() {
    // Latest first, so where several children drive one value the earliest one's start wins.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->child) it->child->Rewind();
    TweenNode::Rewind();
}

void SequenceNode::MarkKilled() {
    TweenNode::MarkKilled();
    for (auto& item : _items)
        if (item.child) item.child->MarkKilled();
}

// Uses the same latest-first order as Rewind, but leaves the sequence's own state alone.
void SequenceNode::BeginLoop() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->child) it->child->Rewind();
}

void SequenceNode::RenderCycle(std::int64_t cycle, double from, double to, bool includeFrom,
                               Callbacks callbacks) {
    // Odd yoyo loops are mirrored: with a duration of 2, a move from 0 to 0.5 becomes one from 2
    // to 1.5 and plays backwards.
    if (loopType == LoopType::Yoyo && cycle % 2 != 0) {
        from = duration - from;
        to = duration - to;
    }
    Scrub(from, to, includeFrom, callbacks);
}

// Splits the move at every step start and end inside it, so steps run in timeline order even when
// one frame covers several of them.
void SequenceNode::Scrub(double from, double to, bool includeFrom, Callbacks callbacks) {
    // With children at 0 to 0.3 and 0.3 to 0.8, a move from 0.2 to 1 stops at 0.3, 0.8 and 1. The
    // shared boundary counts once, and the final stop is added even when nothing lies between.
    std::vector<double> stops;
    double lo = std::min(from, to), hi = std::max(from, to);
    for (const Item& item : _items) {
        if (item.start > lo && item.start < hi) stops.push_back(item.start);
        double end = item.start + item.span;
        if (item.child && end > lo && end < hi) stops.push_back(end);
    }
    std::sort(stops.begin(), stops.end());
    if (to < from) std::reverse(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    stops.push_back(to);

    double segmentFrom = from;
    for (double stop : stops) {
        ScrubSegment(segmentFrom, stop, includeFrom, callbacks);
        if (killed) return;
        segmentFrom = stop;
        // Later pieces begin where the previous one ended, so including their start would fire a
        // callback there twice.
        includeFrom = false;
    }
}

void SequenceNode::ScrubSegment(double from, double to, bool includeFrom, Callbacks callbacks) {
    Callbacks childCallbacks = callbacks == Callbacks::All ? Callbacks::All : Callbacks::None;
    bool fire = callbacks == Callbacks::All;
    if (to >= from) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.child) {
                // Touching a boundary counts as inside, so a child is put exactly on its start or
                // end before the clock moves on.
                if (to < item.start || from > item.start + item.span) continue;
                item.child->GotoPosition(std::clamp(to - item.start, 0.0, item.span), childCallbacks);
            } else {
                // The start of a move is normally left out, as the move before has covered it;
                // includeFrom lets a callback at the very beginning fire.
                bool crossed = (item.start > from || (includeFrom && item.start == from)) && item.start <= to;
                if (crossed && fire) Fire(item.callback);
            }
            if (killed) return;
        }
    } else {
        // Going back, items run in reverse order. A callback at the turning point is skipped,
        // since only starts strictly before from count.
        for (std::size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (item.child) {
                if (to > item.start + item.span || from < item.start) continue;
                item.child->GotoPosition(std::clamp(to - item.start, 0.0, item.span), childCallbacks);
            } else {
                bool crossed = item.start < from && item.start >= to;
                if (crossed && fire) Fire(item.callback);
            }
            if (killed) return;
        }
    }
}

}  // namespace engine::detail
