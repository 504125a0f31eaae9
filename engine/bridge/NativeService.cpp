/*
 * Builds a call's log text: a constructor call for object 1 with the argument 6 reads new, the
 * class name, then #1(6).
 */
#include "engine/bridge/NativeService.h"

namespace engine {

std::string NativeCall::ToString() const {
    std::string text = IsConstructor() ? "new " + className : className;
    if (!IsStatic()) text += "#" + std::to_string(instance);
    if (!IsConstructor()) text += "." + method;
    text += "(";
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + engine::ToString(args[i]);
    return text + ")";
}

}  // namespace engine
