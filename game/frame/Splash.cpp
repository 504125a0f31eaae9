/*
 * Queues one delayed call, which looks up the navigator when it runs and does nothing without one.
 */
#include "frame/Splash.h"

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "frame/SceneNavigator.h"

void Splash::Start() {
    Schedule(
        [] {
            if (SceneNavigator* navigator = SceneNavigator::Instance())
                navigator->LoadScene(std::string(SceneName::UIMAIN));
        },
        WAIT_SECONDS);
}
