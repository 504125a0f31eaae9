/*
 * Checks a handle's call before the bridge makes it: an empty handle, or an object call on a class
 * handle, gives a warning and no call. Invoke drops the called flag that Send sets, which tells a
 * refused call from one that gave no result.
 */
#include "engine/bridge/NativeObject.h"

#include "engine/bridge/NativeBridge.h"
#include "engine/log/Log.h"

namespace engine {

NativeObject::NativeObject(NativeBridge& bridge, std::string className, std::uint64_t instance)
    : _bridge(&bridge), _className(std::move(className)), _instance(instance) {}

std::optional<NativeValue> NativeObject::Invoke(bool isStatic, const std::string& method,
                                                std::vector<NativeValue> args) const {
    bool called = false;
    return Send(isStatic, method, std::move(args), called);
}

std::optional<NativeValue> NativeObject::Send(bool isStatic, const std::string& method,
                                              std::vector<NativeValue> args, bool& called) const {
    called = false;
    if (IsEmpty()) {
        Log::Warning("Native call " + method + " on an empty handle: nothing called");
        return std::nullopt;
    }
    // Instance 0 is a class handle, as FindClass makes it.
    if (!isStatic && _instance == 0) {
        Log::Warning("Native call " + _className + "." + method +
                     " needs an object, not the class: nothing called");
        return std::nullopt;
    }
    called = true;
    // A static call goes out with instance 0 even when made through an object's handle.
    return _bridge->Invoke(NativeCall{_className, method, std::move(args), isStatic ? 0 : _instance});
}

void NativeObject::WarnResult(const std::string& method, const char* expected,
                              const std::optional<NativeValue>& result) const {
    // An empty result is allowed here and is reported as "nothing".
    Log::Warning("Native call " + _className + "." + method + " gave " +
                 (result ? ToString(*result) : "nothing") + ", not a " + expected + ": using the default");
}

}  // namespace engine
