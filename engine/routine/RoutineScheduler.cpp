/*
 * Drives coroutines stored as stacks of handles, one stack per started routine, with the innermost
 * nested routine on top. Start and Tick both go through Advance, which resumes the top until it
 * waits, and Arm turns that wait into a deadline for Ready to test on later ticks. Stopping only
 * sets a flag; Sweep frees the frames at the end of Tick. Entries may move whenever a routine
 * runs, so they are found again by id afterwards.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/time/TimeState.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries) DestroyStack(entry);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, const TimeState& time) {
    if (!routine.Valid()) return 0;
    Entry entry{_nextId++, Weak<Component>(&owner), &owner, {}, 0, 0, false, false};
    // Release hands the frame to the stack, which must destroy it from here on.
    entry.stack.push_back(routine.Release());
    _entries.push_back(std::move(entry));
    // Resume through the index: Advance may start other routines and grow the vector.
    std::size_t index = _entries.size() - 1;
    RoutineId id = _entries[index].id;
    Advance(_entries[index], time);
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == _entries.end() || it->stack.empty()) return 0;
    return id;
}

// Only marks the entry, so a routine can stop itself without its frame being destroyed while it
// executes.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : _entries)
        if (entry.id == id) entry.stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : _entries)
        if (entry.ownerKey == &owner) entry.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& entry : _entries)
        if (entry.id == id) return !entry.stopped && !entry.stack.empty();
    return false;
}

void RoutineScheduler::Tick(const TimeState& time) {
    // Routines started during this tick wait for the next one.
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.stopped || entry.stack.empty() || !entry.owner.Get()) continue;
        if (Ready(entry, time)) Advance(entry, time);
    }
    Sweep();
}

// Resumes the innermost routine and follows nested starts and finishes until something waits.
void RoutineScheduler::Advance(Entry& startEntry, const TimeState& time) {
    // Copied first, because startEntry may dangle once a resumed routine starts another and the
    // vector grows.
    RoutineId id = startEntry.id;
    auto find = [&]() -> Entry* {
        for (auto& e : _entries)
            if (e.id == id) return &e;
        return nullptr;
    };
    for (Entry* entry = find(); entry && !entry->stopped && !entry->stack.empty(); entry = find()) {
        auto handle = entry->stack.back();
        handle.promise().wait = {};
        // Tells Sweep to leave this frame alone while it is executing.
        entry->running = true;
        handle.resume();
        entry = find();  // the vector may have grown while the routine ran
        if (!entry) return;
        entry->running = false;
        if (entry->stopped) return;
        if (handle.done()) {
            // final_suspend keeps a finished frame alive, so it has to be destroyed here before
            // its handle is popped.
            handle.destroy();
            entry->stack.pop_back();
            continue;  // the outer routine goes on in the same frame
        }
        WaitRequest& wait = handle.promise().wait;
        if (wait.kind == WaitKind::Child) {
            // The child handle was stored without its type and is rebuilt from its address. The
            // wait reference survives the push because it lives in the coroutine frame, not in the
            // entry.
            entry->stack.push_back(std::coroutine_handle<Routine::promise_type>::from_address(wait.child.address()));
            wait.child = {};
            continue;  // a nested routine starts at once
        }
        Arm(*entry, time);
        return;
    }
}

void RoutineScheduler::Arm(Entry& entry, const TimeState& time) {
    const WaitRequest& wait = entry.stack.back().promise().wait;
    switch (wait.kind) {
        case WaitKind::GameSeconds: entry.deadline = time.time + wait.amount; break;
        case WaitKind::RealSeconds: entry.deadline = time.realtimeSinceStartup + wait.amount; break;
        // With frameCount 10, NextFrame gives deadline 11 inside a frame and 10 between frames.
        case WaitKind::Frames:
        case WaitKind::NextFrame:
            // Between frames the frame about to run counts as the next one.
            entry.frameDeadline = time.frameCount + static_cast<long>(wait.amount) - (time.inFrame ? 0 : 1);
            break;
        default: break;
    }
}

bool RoutineScheduler::Ready(const Entry& entry, const TimeState& time) const {
    const WaitRequest& wait = entry.stack.back().promise().wait;
    switch (wait.kind) {
        // The small tolerance keeps rounding in the summed clock from delaying a wait by a frame.
        case WaitKind::GameSeconds: return time.time + 1e-9 >= entry.deadline;
        case WaitKind::RealSeconds: return time.realtimeSinceStartup + 1e-9 >= entry.deadline;
        case WaitKind::Frames:
        case WaitKind::NextFrame: return time.frameCount >= entry.frameDeadline;
        case WaitKind::Until: return !wait.until || wait.until();
        default: return true;
    }
}

void RoutineScheduler::DestroyStack(Entry& entry) {
    // Innermost first, so a nested routine is gone before the one awaiting it.
    for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) it->destroy();
    entry.stack.clear();
}

void RoutineScheduler::Sweep() {
    for (auto& entry : _entries)
        if ((entry.stopped || !entry.owner.Get()) && !entry.running) DestroyStack(entry);
    // Also removes entries whose routines finished normally, since Advance leaves their stacks
    // empty.
    std::erase_if(_entries, [](const Entry& e) { return e.stack.empty() && !e.running; });
}

}  // namespace engine
