/*
 * Holds one process-wide set of device values behind static accessors and passes web addresses to
 * SDL. Screen size and model start from fixed defaults, while the language and the data folder are
 * worked out from environment variables on first read and then kept. A value given through a
 * setter beforehand therefore stops the environment from being consulted.
 */
#include "engine/device/Device.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct DeviceState {
    std::string model = "Desktop";
    SystemLanguage language = SystemLanguage::English;
    // A separate flag, because English is both the initial value and a valid result, so the
    // language alone can't show whether it was resolved.
    bool languageSet = false;
    int width = 1080;
    int height = 1920;
    std::string dataPath;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// A variable that is set but empty counts as unset and gives the fallback.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return (value && *value) ? std::string(value) : fallback;
}

}  // namespace

const std::string& Device::Model() { return State().model; }
void Device::SetModel(std::string model) { State().model = std::move(model); }

SystemLanguage Device::Language() {
    DeviceState& state = State();
    if (!state.languageSet) {
        // LANGUAGE wins over LANG. With LANGUAGE unset and LANG=ja_JP.UTF-8, the lower-cased text
        // starts with "ja" and gives Japanese.
        state.language = ParseLanguage(EnvOr("LANGUAGE", EnvOr("LANG", "en")));
        state.languageSet = true;
    }
    return state.language;
}

void Device::SetLanguage(SystemLanguage language) {
    State().language = language;
    State().languageSet = true;
}

SystemLanguage Device::ParseLanguage(const std::string& code) {
    std::string c;
    for (char ch : code) c += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (c.rfind("ja", 0) == 0) return SystemLanguage::Japanese;
    if (c.rfind("zh", 0) == 0) {
        // The simplified markers are tested first, so "zh-Hans-HK" gives ChineseSimplified
        // although it also contains "hk". A bare "zh" matches neither group and stays Chinese.
        if (c.find("hans") != std::string::npos || c.find("cn") != std::string::npos ||
            c.find("sg") != std::string::npos)
            return SystemLanguage::ChineseSimplified;
        if (c.find("hant") != std::string::npos || c.find("tw") != std::string::npos ||
            c.find("hk") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    if (c.rfind("en", 0) == 0 || c == "c" || c == "posix" || c.empty()) return SystemLanguage::English;
    return SystemLanguage::Other;
}

int Device::ScreenWidth() { return State().width; }
int Device::ScreenHeight() { return State().height; }
void Device::SetScreenSize(int width, int height) {
    State().width = width;
    State().height = height;
}

std::string Device::PersistentDataPath() {
    DeviceState& state = State();
    if (state.dataPath.empty()) {
        std::string base = EnvOr("XDG_DATA_HOME", EnvOr("HOME", ".") + "/.local/share");
        state.dataPath = base + "/huefall";
    }
    // Runs on every call, so a folder removed meanwhile is made again. The error_code overload
    // reports failure without throwing, and the path is returned either way.
    std::error_code ec;
    std::filesystem::create_directories(state.dataPath, ec);
    return state.dataPath;
}

void Device::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

bool Device::OpenURL(const std::string& url) {
    // rfind with position 0 matches only at the start, so a scheme appearing later in the text
    // doesn't pass.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Warning("Refused to open an address that is not http or https: " + url);
        return false;
    }
    Log::Debug("Open URL: " + url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void Device::Vibrate(int milliseconds) { Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms"); }

}  // namespace engine
