/*
 * Creates tweens, advances them each frame and stops them on request. A factory wraps a getter and
 * a setter in a value node, Track ties it to its target, and Register stamps it, stores it in
 * _nodes and returns a handle. Update then moves each playing node through GotoPosition, with busy
 * set so that Complete and Restart calls from its own callbacks are refused. Killing only marks a
 * node; the entry stays in _nodes until the end of the next Update, so loops over the list must
 * skip killed and nested nodes.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/TimeState.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TintTarget.h"
#include "engine/tween/ValueTween.h"

namespace engine {

using detail::Callbacks;
using detail::TweenNode;

namespace {

template <typename T>
std::shared_ptr<TweenNode> ValueNode(std::function<T()> get, std::function<void(T)> set, T to,
                                     float duration) {
    auto node = std::make_shared<detail::ValueTween<T>>(std::move(get), std::move(set), to);
    // A negative duration becomes 0, which the node treats as an instant change after its delay.
    node->duration = std::max(0.0f, duration);
    return node;
}

// Lets the node notice that its target has been destroyed and lets Kill(object) find it. The raw
// pointer is only compared; liveness is judged through the weak one.
void Track(TweenNode& node, GameObject& target) {
    node.tracksTarget = true;
    node.targetLife = Weak<Object>(&target);
    node.targetObject = &target;
}

void Track(TweenNode& node, Tintable& target) {
    node.targetTint = &target;
    // A tint that is a component also records its object, so Kill on the object stops fades and
    // tints of its components too.
    if (auto* component = dynamic_cast<Component*>(&target)) node.targetObject = &component->GetGameObject();
    // A tint that is not an engine object has no liveness to watch; its owner keeps it alive.
    if (auto* object = dynamic_cast<Object*>(&target)) {
        node.tracksTarget = true;
        node.targetLife = Weak<Object>(object);
    }
}

}  // namespace

TweenSystem::TweenSystem(const TimeState& time) : _time(&time) {}
TweenSystem::~TweenSystem() = default;

void TweenSystem::Stamp(TweenNode& node) const {
    // Both clocks are stamped because Update chooses between them by the node's unscaled flag only
    // when it moves the node. The fresh flag makes that first move count from these stamps.
    node.fresh = true;
    node.stampGame = _time->time;
    node.stampReal = _time->unscaledTime;
}

Tween TweenSystem::Register(std::shared_ptr<TweenNode> node) {
    node->system = this;
    Stamp(*node);
    _nodes.push_back(node);
    return Tween(node);
}

// ---------------------------------------------------------------- transform tweens

Tween TweenSystem::Move(GameObject& target, Vec3 to, float duration) {
    // The lambdas hold a raw pointer. That relies on Track below: once the object is gone, Update
    // and GotoPosition stop before the getter or setter would be called.
    GameObject* o = &target;
    auto node =
        ValueNode<Vec3>([o] { return o->Position(); }, [o](Vec3 v) { o->SetPosition(v); }, to, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::MoveX(GameObject& target, float x, float duration) {
    GameObject* o = &target;
    auto set = [o](float v) {
        // The position is read again on every write and only x is replaced, so a MoveY or other
        // code can drive the remaining axes at the same time.
        Vec3 p = o->Position();
        p.x = v;
        o->SetPosition(p);
    };
    auto node = ValueNode<float>([o] { return o->Position().x; }, set, x, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::MoveY(GameObject& target, float y, float duration) {
    GameObject* o = &target;
    auto set = [o](float v) {
        // As in MoveX, the other axes are taken fresh, so both tweens can run together on one
        // object.
        Vec3 p = o->Position();
        p.y = v;
        o->SetPosition(p);
    };
    auto node = ValueNode<float>([o] { return o->Position().y; }, set, y, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::LocalMove(GameObject& target, Vec3 to, float duration) {
    GameObject* o = &target;
    auto node = ValueNode<Vec3>([o] { return o->LocalPosition(); }, [o](Vec3 v) { o->SetLocalPosition(v); },
                                to, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::LocalMoveX(GameObject& target, float x, float duration) {
    GameObject* o = &target;
    auto set = [o](float v) {
        // Re-reads the local position for the same reason as MoveX: only x belongs to this tween.
        Vec3 p = o->LocalPosition();
        p.x = v;
        o->SetLocalPosition(p);
    };
    auto node = ValueNode<float>([o] { return o->LocalPosition().x; }, set, x, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::LocalMoveY(GameObject& target, float y, float duration) {
    GameObject* o = &target;
    auto set = [o](float v) {
        Vec3 p = o->LocalPosition();
        p.y = v;
        o->SetLocalPosition(p);
    };
    auto node = ValueNode<float>([o] { return o->LocalPosition().y; }, set, y, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::Scale(GameObject& target, Vec3 to, float duration) {
    GameObject* o = &target;
    auto node =
        ValueNode<Vec3>([o] { return o->LocalScale(); }, [o](Vec3 v) { o->SetLocalScale(v); }, to, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::Scale(GameObject& target, float to, float duration) {
    // The z axis is scaled too: 2 becomes {2, 2, 2}.
    return Scale(target, Vec3{to, to, to}, duration);
}

Tween TweenSystem::Rotate(GameObject& target, float degrees, float duration) {
    GameObject* o = &target;
    auto node = ValueNode<float>([o] { return o->Rotation(); }, [o](float v) { o->SetRotation(v); }, degrees,
                                 duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::LocalRotate(GameObject& target, float degrees, float duration) {
    GameObject* o = &target;
    auto node = ValueNode<float>([o] { return o->LocalRotation(); }, [o](float v) { o->SetLocalRotation(v); },
                                 degrees, duration);
    Track(*node, target);
    return Register(std::move(node));
}

// ---------------------------------------------------------------- tint tweens

Tween TweenSystem::Fade(Tintable& target, float alpha, float duration) {
    Tintable* t = &target;
    // The setter takes the current tint and changes only its alpha, so colour changes made
    // elsewhere during the fade survive.
    auto node = ValueNode<float>([t] { return t->GetTint().a; },
                                 [t](float a) { t->SetTint(t->GetTint().WithAlpha(a)); }, alpha, duration);
    Track(*node, target);
    return Register(std::move(node));
}

Tween TweenSystem::Fade(GameObject& target, float alpha, float duration) {
    Tintable* tint = TintTarget::Find(target);
    // The default handle returned here has no node behind it, and nothing is registered.
    if (!tint) {
        Log::Warning("Tween: Fade ignored: '" + target.Name() + "' has nothing to fade");
        return Tween();
    }
    return Fade(*tint, alpha, duration);
}

Tween TweenSystem::Tint(Tintable& target, Color to, float duration) {
    Tintable* t = &target;
    // This writes alpha as well, so it competes with a Fade on the same tint; when both move in
    // one frame, the one later in _nodes has the last word.
    auto node = ValueNode<Color>([t] { return t->GetTint(); }, [t](Color c) { t->SetTint(c); }, to, duration);
    Track(*node, target);
    return Register(std::move(node));
}

// ---------------------------------------------------------------- any value

Tween TweenSystem::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    // No Track here: the system cannot know what the functions touch, so TargetAlive stays true
    // and only a link or owner set on the handle ends the tween early. Kill(object) finds it only
    // through a link to that object.
    return Register(ValueNode<float>(std::move(get), std::move(set), to, duration));
}

Tween TweenSystem::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    return Register(ValueNode<Vec2>(std::move(get), std::move(set), to, duration));
}

Tween TweenSystem::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    return Register(ValueNode<Vec3>(std::move(get), std::move(set), to, duration));
}

Tween TweenSystem::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return Register(ValueNode<Color>(std::move(get), std::move(set), to, duration));
}

// ---------------------------------------------------------------- sequences

Sequence TweenSystem::CreateSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    // Registered while still empty, so its time is stamped at this call and not when steps are
    // added. Both handles refer to the same node.
    Register(node);
    return Sequence(node);
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> fn) {
    auto node = std::make_shared<detail::SequenceNode>();
    // A sequence with a single callback step, so the wait follows the same clocks, pausing and
    // killing as any other node. A negative wait becomes 0.
    node->AddCallback(std::move(fn), std::max(0.0f, seconds));
    return Register(std::move(node));
}

// ---------------------------------------------------------------- control

void TweenSystem::KillNode(TweenNode& node, bool fireOnKill) {
    // This test keeps onKill from firing twice. The node is marked before the callback runs, so a
    // callback that kills its own tween again comes back here and returns.
    if (node.killed) return;
    node.MarkKilled();
    if (fireOnKill) TweenNode::Fire(node.onKill);
}

void TweenSystem::CompleteNode(TweenNode& node, bool withCallbacks) {
    // An endless node has no end to jump to, and a nested one is placed by its sequence.
    if (node.killed || node.nested || node.complete || node.Endless()) return;
    // GotoPosition is already running further up the stack for this node, and a second move from
    // inside it would disturb the first.
    if (node.busy) {
        Log::Warning("Tween: Complete ignored inside the tween's own callback");
        return;
    }
    // Nothing may be shown on a dead target or for a broken link, so the node ends silently:
    // neither onComplete nor onKill fires.
    if (node.LinksBroken() || !node.TargetAlive()) {
        node.MarkKilled();
        return;
    }
    node.busy = true;
    // OwnOnly still fires this node's own callbacks, such as onComplete, but leaves out those of a
    // sequence's steps.
    node.GotoPosition(node.FullDuration(), withCallbacks ? Callbacks::All : Callbacks::OwnOnly);
    node.busy = false;
    if (!node.killed && node.complete && node.autoKill) KillNode(node, true);
}

void TweenSystem::RestartNode(TweenNode& node) {
    // A killed node cannot come back, so a finished tween can be restarted only if autoKill was
    // off.
    if (node.killed || node.nested) return;
    if (node.busy) {
        Log::Warning("Tween: Restart ignored inside the tween's own callback");
        return;
    }
    // The position returns to 0, which lies before the delay, so the delay is waited out again.
    node.Rewind();
    node.playing = true;
    Stamp(node);
}

void TweenSystem::PlayNode(TweenNode& node) {
    // A node that is already playing must not be stamped again, or its next move could lose part
    // of the frame's delta.
    if (node.killed || node.nested || node.playing) return;
    node.playing = true;
    Stamp(node);
}

template <typename Match>
int TweenSystem::KillWhere(Match match, bool complete) {
    // On a copy: OnComplete and OnKill may create or kill tweens.
    auto nodes = _nodes;
    int count = 0;
    for (auto& node : nodes) {
        if (node->killed || node->nested || !match(*node)) continue;
        if (node->LinksBroken() || !node->TargetAlive()) {
            node->MarkKilled();  // already stopped by itself, silently
            continue;
        }
        // With autoKill on, CompleteNode has already killed the node and fired onKill, and the
        // KillNode below returns at once. A busy node skips the jump and is just killed.
        if (complete && !node->busy) CompleteNode(*node, false);
        KillNode(*node, true);
        ++count;
    }
    return count;
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const TweenNode&) { return true; }, complete);
}

int TweenSystem::Kill(const GameObject& target, bool complete) {
    return KillWhere(
        [&](const TweenNode& node) {
            // Link targets match as well as animated ones, but an owner component does not: a
            // tween tied to this object only by its owner is left running.
            return node.targetObject == &target || (node.hasLink && node.link.Get() == &target);
        },
        complete);
}

int TweenSystem::Kill(const Tintable& target, bool complete) {
    return KillWhere([&](const TweenNode& node) { return node.targetTint == &target; }, complete);
}

std::size_t TweenSystem::ActiveCount() const {
    // Paused tweens and finished ones kept by autoKill = false are counted; killed ones still
    // waiting to be erased are not.
    return static_cast<std::size_t>(
        std::count_if(_nodes.begin(), _nodes.end(), [](const auto& n) { return !n->killed && !n->nested; }));
}

// ---------------------------------------------------------------- the frame

void TweenSystem::Update(World& /*world*/) {
    const TimeState& time = *_time;
    // Tweens created by callbacks during this loop start counting from the next frame.
    std::size_t count = _nodes.size();
    // Walks by index because a callback may register a tween and make the vector reallocate.
    // Entries are erased only after the loop, so the indices stay valid.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = _nodes[i];  // kept alive while its callbacks run
        if (node->killed || node->nested) continue;
        // Tested before playing, so a paused tween whose target or link is gone is dropped too.
        // onKill does not fire here.
        if (node->LinksBroken() || !node->TargetAlive()) {
            node->MarkKilled();
            continue;
        }
        if (!node->playing || node->complete) continue;

        // 1. The time it moves: the frame's delta on its clock, or only what has passed since it
        //    was created, restarted or resumed.
        double delta = node->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        if (node->fresh) {
            double since = node->unscaled ? time.unscaledTime - node->stampReal : time.time - node->stampGame;
            // A tween stamped at time 10.00 and first moved at 10.00 gets 0, which just shows its
            // start; first moved at 10.02 it gets 0.02. The upper bound keeps an older stamp from
            // giving more than one frame's delta.
            delta = std::clamp(since, 0.0, delta);
            node->fresh = false;
        }

        // 2. Move it, running its callbacks and those of a sequence's steps on the way.
        node->busy = true;
        // The sum may pass the end; GotoPosition clamps it, so the last frame lands exactly on the
        // end value.
        node->GotoPosition(node->position + delta, Callbacks::All);
        node->busy = false;

        // 3. A finished tween dies unless it was asked to stay.
        if (!node->killed && node->complete && node->autoKill) KillNode(*node, true);
    }
    // Nested nodes leave the list because their sequence moves them from now on; keeping them
    // would only make each frame skip them.
    std::erase_if(_nodes, [](const auto& n) { return n->killed || n->nested; });
}

// ---------------------------------------------------------------- the global

namespace {

// Gives callers a valid object to create tweens on when no usable system exists. Nothing calls its
// Update, so its tweens stay where they are. The clock is declared first because the system keeps
// a pointer to it and must be destroyed before it.
TweenSystem& Inert() {
    static TimeState stopped;
    static TweenSystem inert(stopped);
    return inert;
}

}  // namespace

TweenSystem& Tweens(World& world) {
    if (auto* system = world.GetSubsystem<TweenSystem>()) return *system;
    // Adding a subsystem while the world walks its subsystems would break that walk.
    if (!world.Time().inFrame) return world.AddSubsystem<TweenSystem>(world.Time());
    Log::Error("TweenSystem is not registered with the world; tweens made now will never run");
    return Inert();
}

TweenSystem& Tweens() {
    // Hands over to the overload above, so the rule about adding a system only outside a frame
    // holds here too.
    if (World* world = World::Current()) return Tweens(*world);
    Log::Error("Tweens() used with no world; tweens made now will never run");
    return Inert();
}

}  // namespace engine
