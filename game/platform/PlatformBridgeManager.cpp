/*
 * Passes the one message it knows on to PlatformManager and silently drops any other method name,
 * without a log line.
 */
#include "platform/PlatformBridgeManager.h"

#include "platform/PlatformManager.h"

void PlatformBridgeManager::AndroidToAppADCallBackSuccess(const std::string& adDescription) {
    PlatformManager::getInstance().AndroidToAppADCallBackSuccess(adDescription);
}

void PlatformBridgeManager::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method == "AndroidToAppADCallBackSuccess") AndroidToAppADCallBackSuccess(text);
}
