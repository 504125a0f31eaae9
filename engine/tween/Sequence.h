#pragma once
// A timeline of tweens, waits and callbacks, built in one block in the order it plays:
//
//     engine::Tweens().CreateSequence()
//         .Append(engine::Tweens().LocalMove(gem, burst, 0.3f).SetEase(engine::Ease::InCubic))
//         .Append(engine::Tweens().LocalMove(gem, counter, 0.5f))
//         .Join(engine::Tweens().Scale(gem, 0.5f, 0.5f))        // alongside the second move
//         .AppendInterval(0.2f)
//         .AppendCallback([this] { Arrived(); })
//         .SetOwner(*this);
//
// A tween placed in a sequence leaves the system's list and is driven by the sequence's clock; it
// reads its start values when the sequence reaches it. An endless tween counts as one loop there.
// Once the sequence has played a frame or been placed in another sequence its timeline is fixed;
// later additions are refused with a warning. Sequences nest.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenControls<Sequence> {
public:
    // A handle to nothing.
    Sequence() = default;

    // Adds tween after everything so far.
    Sequence& Append(const Tween& tween);
    // Adds tween at the start of the last thing added (plays alongside it).
    Sequence& Join(const Tween& tween);
    // Adds tween at `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    // Waits seconds after everything so far.
    Sequence& AppendInterval(float seconds);
    // Calls fn after everything so far.
    Sequence& AppendCallback(std::function<void()> fn);
    // Calls fn at `seconds` from the start of the timeline.
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

    // The same sequence as a plain handle (to place it in another sequence).
    Tween AsTween() const { return Tween(_node); }
    operator Tween() const { return AsTween(); }  // NOLINT: implicit by design, so sequences nest

private:
    friend class TweenSystem;
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : TweenControls(std::move(node)) {}
    enum class Place { End, WithLast, At };
    void Add(const Tween& tween, Place place, float seconds);
};

extern template class TweenControls<Sequence>;

}  // namespace engine
