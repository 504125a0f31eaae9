#pragma once
// The gameplay fade: a full-screen overlay that fades in over the level (after a failure, or at the
// tutorial's end), blocks touches while it shows, and then either restarts the tutorial level or
// reloads the main scene from a faded background.
#include "frame/SingletonComponent.h"

namespace engine {
class TweenAlpha;
}

class FadeController : public SingletonComponent<FadeController> {
public:
    static constexpr float TUTORIAL_HIDE_DELAY = 0.25f;

    // ---- set by the scene ----
    engine::GameObject* _collider = nullptr;  // blocks touches while shown
    engine::TweenAlpha* _alpha = nullptr;

    void Show();
    void Hide();
    void Stop();

    void Start() override;

private:
    void Reset();

    engine::ScheduleId _hideCall = 0;
};
