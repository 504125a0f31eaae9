#include "frame/Invoker.h"

#include <algorithm>

#include "engine/core/World.h"

Invoker& Invoker::Instance() {
    if (!_instance.IsLive()) {
        engine::GameObject& carrier = engine::World::Current()->CreateObject("Invoker");
        _instance = &carrier.AddComponent<Invoker>();
    }
    return *_instance.Get();
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds) {
    Invoker& invoker = Instance();
    const engine::TimeState& time = invoker.Time();
    // On the very first frame real time has not started counting yet.
    float due = time.time == 0 ? delaySeconds : static_cast<float>(time.realtimeSinceStartup) + delaySeconds;
    invoker.invokeListPendingAddition.push_back({std::move(func), due});
}

void Invoker::Update() {
    float now = static_cast<float>(Time().realtimeSinceStartup);
    fRealDeltaTime = now - fRealTimeLastFrame;
    fRealTimeLastFrame = now;

    for (auto& item : invokeListPendingAddition) invokeList.push_back(std::move(item));
    invokeListPendingAddition.clear();

    // Calls made from inside a call land in the pending list and wait for the next frame.
    for (std::size_t i = 0; i < invokeList.size(); ++i) {
        if (invokeList[i].executeAtTime > now) continue;
        Invokable func = invokeList[i].func;
        invokeListExecuted.push_back(i);
        if (func) func();
    }
    for (auto it = invokeListExecuted.rbegin(); it != invokeListExecuted.rend(); ++it)
        invokeList.erase(invokeList.begin() + static_cast<std::ptrdiff_t>(*it));
    invokeListExecuted.clear();
}
