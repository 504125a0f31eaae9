#include "frame/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = (status == 0 && name) ? name.get() : type.name();
    // Drop namespaces and template arguments: the log lines use the bare class name.
    if (auto angle = text.find('<'); angle != std::string::npos) text.erase(angle);
    if (auto colon = text.rfind("::"); colon != std::string::npos) text.erase(0, colon + 2);
    return text;
}
