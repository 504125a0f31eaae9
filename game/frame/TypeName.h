#pragma once
// The plain class name of a type ("GameController"), for the log lines that name a type.
#include <string>
#include <typeinfo>

std::string DemangledTypeName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
    return DemangledTypeName(typeid(T));
}
