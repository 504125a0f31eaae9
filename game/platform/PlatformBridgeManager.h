#pragma once
// Receives the native services' messages addressed to "PlatformBridgeManager" and hands an
// advert's confirmation ("AndroidToAppADCallBackSuccess" with the request id) to PlatformManager.
#include <string>

#include "engine/bridge/NativeMessageReceiver.h"
#include "engine/core/Component.h"

class PlatformBridgeManager : public engine::Component, public engine::NativeMessageReceiver {
public:
    void AndroidToAppADCallBackSuccess(const std::string& adDescription);

    void OnNativeMessage(const std::string& method, const std::string& text) override;
};
