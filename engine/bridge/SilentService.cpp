/*
 * Records calls in arrival order and answers them from a table keyed by class and method name, so
 * arguments and instance never affect the answer.
 */
#include "engine/bridge/SilentService.h"

namespace engine {

std::optional<NativeValue> SilentService::Call(NativeBridge& /*bridge*/, const NativeCall& call) {
    _calls.push_back(call);
    auto it = _results.find({call.className, call.method});
    // The call is already recorded here, answer or not.
    if (it == _results.end()) return std::nullopt;
    return it->second;
}

std::vector<NativeCall> SilentService::CallsOf(const std::string& method) const {
    std::vector<NativeCall> calls;
    for (const auto& call : _calls)
        if (call.method == method) calls.push_back(call);
    return calls;
}

void SilentService::SetResult(const std::string& className, const std::string& method, NativeValue result) {
    // Setting the same pair again replaces its answer.
    _results[{className, method}] = std::move(result);
}

}  // namespace engine
