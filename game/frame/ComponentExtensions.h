#pragma once
// Deferred calls in game time: a routine that waits, then calls once with the arguments captured
// when it was made. Start it on the component that owns it:
//     StartRoutine(ComponentExtensions::DelayMethod(*this, 0.5f, [this] { PlayClear(); }));
// It stands still while the time scale is 0 and is dropped if the component is disabled first.
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class ComponentExtensions {
public:
    template <typename Action, typename... Args>
    static engine::Routine DelayMethod(engine::Component& /*owner*/, float waitTime, Action action, Args... args) {
        co_await engine::WaitForSeconds{waitTime};
        std::apply(action, std::make_tuple(args...));
    }
};
