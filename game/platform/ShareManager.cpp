/*
 * Puts together the text and picture path of a share and gives them to the SharePlugin that Init
 * adds to this object. Tweet picks the text from the project settings by place, and does nothing
 * without the settings or the plugin.
 */
#include "platform/ShareManager.h"

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "frame/CacheData.h"
#include "platform/SharePlugin.h"

namespace {

constexpr const char* RESULT_SCREENSHOT = "/Screenshot_Game.png";
constexpr const char* SCREENSHOT = "/Screenshot.png";

std::string WithScore(std::string format, float score) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", score);
    // Only the first "{0}" is replaced, its three characters giving way to the score: 12.5 appears
    // as "12.50". A format without it is returned unchanged.
    std::size_t at = format.find("{0}");
    return at == std::string::npos ? format : format.replace(at, 3, text);
}

}  // namespace

void ShareManager::Init() {
    _sharePlugin = &GetGameObject().AddComponent<SharePlugin>();
    _sharePlugin->Init(false, "");
}

void ShareManager::Tweet(ShareLocation location) {
    ProjectSetting* setting = ProjectSetting::Entity();
    if (!setting || !_sharePlugin) return;
    const auto& formats = setting->ShareFormatDict();
    // at() throws for a missing place, so Result needs an entry too, although its text is replaced
    // below.
    std::string text = formats.at(location);
    std::string folder = engine::Device::PersistentDataPath();
    std::string imagePath;

    if (location == ShareLocation::Result) {
        imagePath = folder + RESULT_SCREENSHOT;
        const CacheData& cache = CacheData::Entity();
        text = WithScore(formats.at(cache.IsClear ? ShareLocation::Clear : ShareLocation::Miss), cache.CurrentScore);
    } else {
        imagePath = folder + SCREENSHOT;
        if (auto* renderer = GetWorld().GetSubsystem<engine::Renderer>()) renderer->CaptureScreenshot(imagePath);
    }

    std::string message = text + "\n" + setting->Tag() + "\n" + setting->StoreURL();
    _sharePlugin->Tweet(message, imagePath);
}
