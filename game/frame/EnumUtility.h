#pragma once
// Enumeration helpers over a table of an enumeration's named values. An enumeration opts in by
// specialising EnumNames<E> with its values in ascending order:
//     template <> struct EnumNames<ShareLocation> {
//         static constexpr std::array<std::pair<ShareLocation, std::string_view>, 4> values{...};
//     };
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

template <typename E>
struct EnumNames;

template <typename E>
class EnumUtility {
public:
    // Calls action for every named value, in ascending order.
    template <typename Action>
    static void ExcuteActionInAllValue(Action action) {
        for (const auto& [value, name] : EnumNames<E>::values) action(value);
    }
    // The name of some value equals tagetKey exactly (case-sensitive).
    static bool ContainsKey(std::string_view tagetKey) { return Find(tagetKey).has_value(); }
    // The value with that name; a name that is not one of E's gives nothing (the app throws no errors).
    static std::optional<E> KeyToType(std::string_view targetKey) { return Find(targetKey); }
    // The value with that underlying number, also when no named value has it.
    static E NoToType(std::underlying_type_t<E> targetNo) { return static_cast<E>(targetNo); }
    static int GetTypeNum() { return static_cast<int>(EnumNames<E>::values.size()); }

private:
    static std::optional<E> Find(std::string_view key) {
        for (const auto& [value, name] : EnumNames<E>::values)
            if (name == key) return value;
        return std::nullopt;
    }
};
