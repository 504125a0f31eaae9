#pragma once
// Internal to engine/tween: a node whose loop is a timeline of child nodes and callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    // Places child at `at` seconds on the timeline (the timeline grows to hold it).
    void AddChild(std::shared_ptr<TweenNode> child, double at);
    void AddCallback(std::function<void()> fn, double at);
    void AddInterval(double seconds);
    // Where the last child, callback or interval was placed (Join goes there).
    double LastStart() const { return _lastStart; }
    // Fixed once it has played or been nested.
    bool Locked() const { return begun || startedUp || nested; }

    bool IsSequence() const override { return true; }
    void Rewind() override;
    void MarkKilled() override;

protected:
    void RenderCycle(std::int64_t cycle, double from, double to, bool includeFrom,
                     Callbacks callbacks) override;
    void BeginLoop() override;

private:
    struct Item {
        double start = 0;
        double span = 0;  // a child's full duration
        std::shared_ptr<TweenNode> child;
        std::function<void()> callback;
    };
    void Insert(Item item);
    void Scrub(double from, double to, bool includeFrom, Callbacks callbacks);
    void ScrubSegment(double from, double to, bool includeFrom, Callbacks callbacks);

    std::vector<Item> _items;  // in timeline order; equal starts keep the order they were added
    double _lastStart = 0;
};

}  // namespace engine::detail
