#include "screens/ButtonBack.h"

#include <string>

#include "engine/log/Log.h"
#include "frame/SceneNavigator.h"
#include "platform/PlatformManager.h"

void ButtonBack::OnClick() {
    PlatformManager::getInstance().showAd(
        PlatformManager::TYPE_AD_INTERSTITAL,
        [] {
            engine::Log::Debug("Interstitial is Finished Skin Back");
            if (!SceneNavigator::Exists()) return;
            // A copy: loading replaces the navigator's record of the scene shown before.
            std::string before = SceneNavigator::Instance()->BeforeSceneName();
            SceneNavigator::Instance()->LoadScene(before);
        },
        nullptr);
}
