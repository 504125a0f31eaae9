#pragma once
// A handle to a native class or to one object of it, made by NativeBridge::FindClass or
// NewObject. Calls go by method name with string, int, float or bool arguments, through the
// bridge that made the handle; each is logged. A handle is a plain value: copies name the same
// native class or object. A default-constructed handle is empty: its calls log a warning and
// return the result type's default (false, 0, 0.0, ""), as when a service is missing.
//
//     NativeObject ads = bridge.FindClass("com.service.ad.AdManager");
//     bool loaded = ads.CallStatic<bool>("checkAd", 3);
//     ads.CallStatic("showAd", 3, std::to_string(requestId));
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/bridge/NativeValue.h"

namespace engine {

class NativeBridge;

class NativeObject {
public:
    NativeObject() = default;

    bool IsEmpty() const { return _bridge == nullptr; }
    explicit operator bool() const { return !IsEmpty(); }
    const std::string& ClassName() const { return _className; }
    // The object's number (from 1), or 0 for a class handle.
    std::uint64_t Instance() const { return _instance; }

    // Calls a method of the object. Call<R> converts the result to R (bool, int, float or
    // std::string); a missing or differently typed result logs a warning and gives R's default.
    // On a class handle this logs a warning and calls nothing: use CallStatic.
    template <typename R = void, typename... Args>
    R Call(const std::string& method, const Args&... args) const {
        return Typed<R>(false, method, {ToNativeValue(args)...});
    }
    // Calls a static method of the class (an object handle reaches its class too).
    template <typename R = void, typename... Args>
    R CallStatic(const std::string& method, const Args&... args) const {
        return Typed<R>(true, method, {ToNativeValue(args)...});
    }
    // The untyped call under both: the service's answer as it came.
    std::optional<NativeValue> Invoke(bool isStatic, const std::string& method,
                                      std::vector<NativeValue> args) const;

private:
    friend class NativeBridge;
    NativeObject(NativeBridge& bridge, std::string className, std::uint64_t instance);

    template <typename R>
    R Typed(bool isStatic, const std::string& method, std::vector<NativeValue> args) const {
        bool called = false;
        auto result = Send(isStatic, method, std::move(args), called);
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            static_assert(std::is_same_v<R, bool> || std::is_same_v<R, int> || std::is_same_v<R, float> ||
                              std::is_same_v<R, std::string>,
                          "native results are bool, int, float or std::string");
            if (result)
                if (auto* value = std::get_if<R>(&*result)) return *value;
            // A call that never went out has already said why.
            if (called) WarnResult(method, NativeTypeName<R>(), result);
            return R{};
        }
    }
    std::optional<NativeValue> Send(bool isStatic, const std::string& method, std::vector<NativeValue> args,
                                    bool& called) const;
    void WarnResult(const std::string& method, const char* expected,
                    const std::optional<NativeValue>& result) const;

    NativeBridge* _bridge = nullptr;
    std::string _className;
    std::uint64_t _instance = 0;
};

}  // namespace engine
