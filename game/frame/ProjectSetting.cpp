/*
 * Reads the settings asset on the first Entity() call and keeps the one record for later callers.
 * The share texts are built on demand from the device language, apart from the asset.
 */
#include "frame/ProjectSetting.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "Scripts/Constants/AutoCreating/ResourcesPath.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

std::unique_ptr<ProjectSetting>& Loaded() {
    static std::unique_ptr<ProjectSetting> setting;
    return setting;
}
bool g_loadTried = false;

const char* IOS_STORE_URL = "https://apps.apple.com/app/huefall/id6450000000";
const char* ANDROID_STORE_URL = "https://play.google.com/store/apps/details?id=com.huefall.game";

}  // namespace

ProjectSetting* ProjectSetting::Entity() {
    if (g_loadTried) return Loaded().get();
    // Set before loading, so a failed load is not tried again: later calls return null without
    // another error line.
    g_loadTried = true;
    const std::string path(ResourcesPath::PROJECT_SETTING);
    auto file = engine::Resources::Find(path, {".json"});
    auto text = file ? engine::Resources::LoadText(path) : std::nullopt;
    // With exceptions turned off, bad JSON gives a discarded value, and a missing text gives a
    // null one; both fail the is_object check below.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        engine::Log::Error(path + " not found");
        return nullptr;
    }
    auto setting = std::make_unique<ProjectSetting>();
    int gameType = json.value("_gameType", 1);
    // Other numbers, such as 3, leave the default Mini in place, so no value outside the enum is
    // stored.
    if (gameType == 2 || gameType == 4) setting->_gameType = static_cast<::GameType>(gameType);
    setting->StageNum = json.value("StageNum", 1);
    setting->_loadStageNo = json.value("_loadStageNo", 6);
    Loaded() = std::move(setting);
    return Loaded().get();
}

// Frees the record, so pointers got from Entity() earlier must not be used afterwards.
void ProjectSetting::ResetForTests() {
    Loaded().reset();
    g_loadTried = false;
}

const std::map<ShareLocation, std::string>& ProjectSetting::ShareFormatDict() {
    // Built once per record; a language change after the first call does not alter the texts.
    if (_shareFormatBuilt) return _shareFormatDict;
    std::string text;
    switch (engine::Device::Language()) {
        case engine::SystemLanguage::Japanese: text = "色を合わせて、お題の色にしよう！"; break;
        case engine::SystemLanguage::Chinese: text = "调出与样品相同的颜色！"; break;
        default: text = "Create & Match the colors!"; break;
    }
    _shareFormatInTitle = _shareFormatInClear = _shareFormatInMiss = text;
    // Result and Clear share the same text.
    _shareFormatDict = {{ShareLocation::Title, _shareFormatInTitle},
                        {ShareLocation::Result, _shareFormatInClear},
                        {ShareLocation::Clear, _shareFormatInClear},
                        {ShareLocation::Miss, _shareFormatInMiss}};
    _shareFormatBuilt = true;
    return _shareFormatDict;
}

const std::string& ProjectSetting::Tag() {
    _tag = "#Quolla";
    return _tag;
}

const std::string& ProjectSetting::StoreURL() {
    _iosStoreURL = IOS_STORE_URL;
    _androidStoreURL = ANDROID_STORE_URL;
    // The desktop build is not Android, so it answers as the other store does.
    return _iosStoreURL;
}
