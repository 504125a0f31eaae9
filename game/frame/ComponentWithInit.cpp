#include "frame/ComponentWithInit.h"

void ComponentWithInit::InitIfNeeded() {
    if (_isInitialized) return;
    // Marked first so an Init that reaches its own singleton again does not recurse.
    _isInitialized = true;
    Init();
}
