#pragma once
// The tweening library: tweens that move, scale, rotate, fade or tint a target, or drive any value
// through a getter and a setter, towards an end value over a duration with an easing curve; and
// sequences of tweens, waits and callbacks. The system owns every tween and advances them in its
// Update hook (after the components' Update and the routines) by the frame's game time, or by real
// time for tweens that ask for it (SetUpdate(true)). Game code keeps Tween / Sequence handles,
// which are weak and safe to hold after the tween has died.
//
// Timing is deterministic frame by frame: a tween counts time from the moment it was created (or
// restarted, or resumed), so a tween made during a frame's Update only starts to move on the next
// frame's delta; values reach exactly their end on the frame that passes the end.
//
// A tween acting on a GameObject or on a Tintable that is a component stops by itself, silently,
// once that target is destroyed. Tweens created by a callback while the system advances wait for
// the next frame. Widget tweens (UITweener) are components and are not touched by KillAll.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Vec.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Tintable;
class World;
struct TimeState;

class TweenSystem final : public Subsystem {
public:
    // Follows the clocks in time (the world's, which outlives the system).
    explicit TweenSystem(const TimeState& time);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // --- tweens of a GameObject's transform (world units, degrees; default ease OutQuad) ---
    Tween Move(GameObject& target, Vec3 to, float duration);
    Tween MoveX(GameObject& target, float x, float duration);
    Tween MoveY(GameObject& target, float y, float duration);
    Tween LocalMove(GameObject& target, Vec3 to, float duration);
    Tween LocalMoveX(GameObject& target, float x, float duration);
    Tween LocalMoveY(GameObject& target, float y, float duration);
    // Local scale; the float form scales all three axes alike.
    Tween Scale(GameObject& target, Vec3 to, float duration);
    Tween Scale(GameObject& target, float to, float duration);
    // World / local rotation about the view axis, without wrapping (360 turns once round).
    Tween Rotate(GameObject& target, float degrees, float duration);
    Tween LocalRotate(GameObject& target, float degrees, float duration);

    // --- tweens of a tint (alpha is the tint's a) ---
    Tween Fade(Tintable& target, float alpha, float duration);
    // The first Tintable component of target; a dead handle (and a warning) when it has none.
    Tween Fade(GameObject& target, float alpha, float duration);
    // All four channels, alpha included.
    Tween Tint(Tintable& target, Color to, float duration);

    // --- any value: get reads the current value when the tween starts, set receives each frame's.
    // The caller keeps whatever the functions touch alive, or links the tween (SetLink/SetOwner).
    Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

    // --- sequences and timed calls ---
    // An empty sequence, playing from the next frame; fill it at once.
    Sequence CreateSequence();
    // Calls fn once after seconds (game time, unless SetUpdate(true)).
    Tween DelayedCall(float seconds, std::function<void()> fn);

    // --- stopping many at once; each returns how many tweens it stopped ---
    // Every tween and sequence. complete: jump each to its end first (OnComplete fires, a
    // sequence's step callbacks do not; endless tweens just stop). OnKill fires for each.
    int KillAll(bool complete = false);
    // Those acting on target (its transform, or a tinted component of it) or linked to it.
    int Kill(const GameObject& target, bool complete = false);
    // Those tinting or fading target.
    int Kill(const Tintable& target, bool complete = false);

    // Live top-level tweens and sequences (not those inside sequences).
    std::size_t ActiveCount() const;

    void Update(World& world) override;

private:
    template <typename Self>
    friend class TweenControls;
    // The handles' controls.
    void KillNode(detail::TweenNode& node, bool fireOnKill);
    void CompleteNode(detail::TweenNode& node, bool withCallbacks);
    void RestartNode(detail::TweenNode& node);
    void PlayNode(detail::TweenNode& node);

    Tween Register(std::shared_ptr<detail::TweenNode> node);
    void Stamp(detail::TweenNode& node) const;
    template <typename Match>
    int KillWhere(Match match, bool complete);

    const TimeState* _time;
    std::vector<std::shared_ptr<detail::TweenNode>> _nodes;  // top-level, in creation order
};

// The one global of this area: the tween system of a world, reached from game code that has no
// world at hand (sequences started by static helpers, callbacks). Tweens(world) returns the
// world's system; when the world has none, one is added if no frame is running (tests, tools).
// The app's host should add it when it builds the world:
//     world.AddSubsystem<engine::TweenSystem>(world.Time());
// because adding one during a frame is not safe: then an error is logged and an inert system that
// never runs is returned. Tweens() does the same for World::Current().
TweenSystem& Tweens(World& world);
TweenSystem& Tweens();

}  // namespace engine
