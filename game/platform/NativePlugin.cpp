/*
 * Creates a plugin's service object from a short class name and looks up the shared one on
 * request.
 */
#include "platform/NativePlugin.h"

#include "engine/bridge/NativeBridge.h"
#include "engine/log/Log.h"
#include "platform/CommonNativeManager.h"

void NativePlugin::Init(bool /*init*/, const std::string& androindClassName) {
    if (androindClassName.empty()) return;
    std::string format = ANDROIND_CLASS_NAME_FORMAT;
    // Replaces the three characters "{0}": "AdManager" becomes "com.service.ad.AdManager". The
    // format must contain that marker.
    std::string className = format.replace(format.find("{0}"), 3, androindClassName);
    engine::Log::Debug("ネイティブプラグイン名 : " + className);
    _androidPlugin = engine::NativeBridge::Instance().NewObject(className);
}

engine::NativeObject NativePlugin::CommonService() {
    CommonNativeManager* common = CommonNativeManager::Instance();
    return common ? common->CommonAndroidPlugin() : engine::NativeObject();
}
