#pragma once
// The base of every behaviour attached to a GameObject. Identity and lifecycle only; features live
// in subclasses.
//
// Hooks, in the order the world runs them (each runs only while the component is enabled and its
// object is active in the hierarchy, except Awake and OnDestroy):
//   Awake              once, the first time the object is active in a scene; fields set by the
//                      scene builder are already in place.
//   OnEnable           each time it becomes enabled and active (right after Awake the first time).
//   Start              once, before its first FixedUpdate or Update.
//   FixedUpdate        every physics step (0.02 s of game time), before the world is stepped.
//   (physics events)   after each step: collision enter / stay / exit, trigger enter / stay / exit.
//   Update             every frame; Time().deltaTime is the scaled frame time.
//   (routines, scheduled calls, tweens run here)
//   LateUpdate         every frame, after every Update.
//   OnDisable          when disabled, deactivated or about to be destroyed.
//   OnDestroy          once, at the end of the frame in which it was destroyed.
//   OnApplicationPause when the app goes to the background (true) or comes back (false).
//   OnApplicationQuit  when the app quits.
// Enabling registers a component for the per-frame hooks and disabling unregisters it, so a
// disabled component is simply not called.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class GameObject;
class World;
class Collider2D;
struct Collision2D;
struct TimeState;



class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    World& GetWorld() const;
    const TimeState& Time() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Starts a routine owned by this component; it stops when this component is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls fn after delay seconds of game time (repeating every interval seconds when interval > 0).
    // Pending calls are cancelled when this component is disabled or destroyed.
    ScheduleId Schedule(std::function<void()> fn, float delay, float interval = 0);
    void CancelSchedule(ScheduleId id);
    void CancelAllSchedules();
    bool IsScheduled(ScheduleId id) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // A UI button on this object was tapped / pressed or released.
    virtual void OnClick() {}
    virtual void OnPress(bool /*pressed*/) {}
    // The object's layer changed (colliders refresh their collision filter).
    virtual void OnLayerChanged() {}

private:
    friend class World;
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _registered = false;  // receives per-frame hooks
    bool _destroyed = false;   // OnDestroy has run
    std::size_t _registryIndex = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
