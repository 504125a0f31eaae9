#pragma once
// The backend that does nothing: every call is remembered and answered only when a test has told
// it what to answer. The bridge starts with one, so a build with no platform services runs quietly.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bridge/NativeService.h"

namespace engine {

class SilentService : public NativeService {
public:
    std::optional<NativeValue> Call(NativeBridge& bridge, const NativeCall& call) override;

    // Every call received, oldest first.
    const std::vector<NativeCall>& Calls() const { return _calls; }
    // The calls of one method name, oldest first.
    std::vector<NativeCall> CallsOf(const std::string& method) const;
    void ClearCalls() { _calls.clear(); }
    // From now on, calls of className.method (static or not) answer result.
    void SetResult(const std::string& className, const std::string& method, NativeValue result);

private:
    std::vector<NativeCall> _calls;
    std::map<std::pair<std::string, std::string>, NativeValue> _results;
};

}  // namespace engine
