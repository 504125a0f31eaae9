#pragma once
// A value passed to or returned by a native service: the argument kinds the services' methods take
// (Java boolean, int, float, String). Arguments convert through ToNativeValue, so an unsupported
// type (a long, a pointer) fails to compile instead of turning silently into a bool.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

using NativeValue = std::variant<bool, int, float, std::string>;

// clang-format off
inline NativeValue ToNativeValue(bool value) { return value; }
inline NativeValue ToNativeValue(int value) { return value; }
inline NativeValue ToNativeValue(float value) { return value; }
inline NativeValue ToNativeValue(double value) { return static_cast<float>(value); }
inline NativeValue ToNativeValue(const char* text) { return std::string(text); }
inline NativeValue ToNativeValue(std::string text) { return text; }
inline NativeValue ToNativeValue(std::string_view text) { return std::string(text); }
inline NativeValue ToNativeValue(NativeValue value) { return value; }
// clang-format on

// As the log shows it: true, 6, 1.5, "text".
std::string ToString(const NativeValue& value);

// The kind's name for messages: "bool", "int", "float", "string".
template <typename T>
constexpr const char* NativeTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else
        return "string";
}

}  // namespace engine
