#pragma once
// A queue of calls due at a moment of real time; keeps running while the game's time scale is 0.
// Lives on a carrier object in the current scene, so a single-scene load drops its queued calls.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

using Invokable = std::function<void()>;

struct InvokableItem {
    Invokable func;
    float executeAtTime;
};

class Invoker : public engine::Component {
public:
    static Invoker& Instance();
    // Queues func for delaySeconds of real time from now; it runs on a later frame, never at once.
    static void InvokeDelayed(Invokable func, float delaySeconds);
    float RealDeltaTime() const { return fRealDeltaTime; }

    void Update() override;

private:
    static inline engine::Weak<Invoker> _instance;
    float fRealTimeLastFrame = 0;
    float fRealDeltaTime = 0;
    std::vector<InvokableItem> invokeList;
    std::vector<InvokableItem> invokeListPendingAddition;
    std::vector<std::size_t> invokeListExecuted;
};
