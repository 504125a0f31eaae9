/*
 * Forwards a component's requests to the World reached through its GameObject, passing the
 * component itself as owner so that its routines and scheduled calls can be stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

// Needs an attached component: _gameObject is null until GameObject::Attach sets it, so a
// constructor cannot use this or the calls built on it.
World& Component::GetWorld() const { return _gameObject->GetWorld(); }
const TimeState& Component::Time() const { return GetWorld().Time(); }

void Component::SetEnabled(bool enabled) {
    if (_gameObject) {
        GetWorld().SetComponentEnabled(*this, enabled);
    } else {
        // With no world to tell yet, only the flag is kept, ready for when the component is
        // attached.
        _enabled = enabled;
    }
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine), Time());
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

ScheduleId Component::Schedule(std::function<void()> fn, float delay, float interval) {
    return GetWorld().Schedule(*this, std::move(fn), delay, interval);
}

void Component::CancelSchedule(ScheduleId id) { GetWorld().CancelSchedule(id); }
void Component::CancelAllSchedules() { GetWorld().CancelSchedules(*this); }
bool Component::IsScheduled(ScheduleId id) const { return GetWorld().IsScheduled(id); }

}  // namespace engine
