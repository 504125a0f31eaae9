#pragma once
// The plugin that owns the one service object every other plugin shares.
#include "platform/NativePlugin.h"

class CommonNativePlugin : public NativePlugin {
public:
    static constexpr const char* ANDROID_CLASS_NAME = "AdManager";

    const engine::NativeObject& AndroidPlugin() const { return _androidPlugin; }
};
