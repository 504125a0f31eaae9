#pragma once
// The backend behind the native bridge: one implementation per platform, chosen once at start-up
// with NativeBridge::SetService.
//
// Backend checklist:
//   - SilentService: answers nothing and remembers every call (tests, headless runs; the default).
//   - a desktop stand-in: simulates the services it knows (adverts, ranking) and sends their
//     messages back through the bridge, for instance once a simulated advert is closed.
//   - Android: forwards each call to the Java class or object of that name and the services'
//     answers to NativeBridge::SendMessage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/NativeValue.h"

namespace engine {

class NativeBridge;

// One call as the backend receives it.
struct NativeCall {
    // The method name of a constructor call, as the Java side names it.
    static constexpr const char* CONSTRUCTOR = "<init>";

    std::string className;          // "com.service.ad.AdManager"
    std::string method;             // "showAd", or CONSTRUCTOR when an object is created
    std::vector<NativeValue> args;  // in call order
    std::uint64_t instance = 0;     // the object called (numbered from 1 by the bridge); 0 for static calls

    bool IsStatic() const { return instance == 0; }
    bool IsConstructor() const { return method == CONSTRUCTOR; }
    // As the log shows it: com.service.ad.AdManager.showAd(2, "0"), com.service.ad.AdManager#1.updateAd(6).
    std::string ToString() const;
};

class NativeService {
public:
    virtual ~NativeService() = default;

    // Receives every call made through bridge, on the main thread: constructors, instance methods
    // and static methods alike. Returns the method's result, or nothing for a method without one
    // (or one this service does not know). The bridge owns the service and outlives it, so a
    // service may keep the reference and send messages back at any later time with
    // bridge.SendMessage. It must not replace itself (SetService) while a call runs.
    virtual std::optional<NativeValue> Call(NativeBridge& bridge, const NativeCall& call) = 0;
};

}  // namespace engine
