#pragma once
// Runs the routines of every component. Owned by the world; components reach it through
// Component::StartRoutine. Main-thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
struct TimeState;

using RoutineId = std::uint64_t;
using ScheduleId = std::uint64_t;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Takes the routine, runs it at once up to its first wait and returns its id (0 if it finished).
    RoutineId Start(Component& owner, Routine routine, const TimeState& time);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    // Resumes every routine whose wait is over; called once per frame after the update hooks.
    void Tick(const TimeState& time);
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        RoutineId id;
        Weak<Component> owner;
        const Component* ownerKey;
        std::vector<std::coroutine_handle<Routine::promise_type>> stack;  // innermost last
        double deadline = 0;
        long frameDeadline = 0;
        bool stopped = false;
        bool running = false;
    };

    void Advance(Entry& entry, const TimeState& time);
    void Arm(Entry& entry, const TimeState& time);
    bool Ready(const Entry& entry, const TimeState& time) const;
    static void DestroyStack(Entry& entry);
    void Sweep();

    std::vector<Entry> _entries;
    RoutineId _nextId = 1;
};

}  // namespace engine
