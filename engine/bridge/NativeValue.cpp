/*
 * Turns a native value into log text by testing which kind the variant holds.
 */
#include "engine/bridge/NativeValue.h"

#include <charconv>

namespace engine {

std::string ToString(const NativeValue& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) {
        char text[32];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // float.
        auto end = std::to_chars(text, text + sizeof text, *f).ptr;
        return std::string(text, end);
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace engine
