#pragma once
// The clear panel's own entrance: its icons take the target colour (invisible until they fade in),
// the stars show, and two scale tweens pop in one after the other; TriggerExit plays them out.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class TweenScale;
class UISprite;
}  // namespace engine

class StageClearController : public engine::Component {
public:
    static constexpr float STEP = 0.2f;

    std::vector<engine::UISprite*> Icon;
    engine::GameObject* StarFx = nullptr;
    engine::TweenScale* nextButtonScale = nullptr;
    engine::TweenScale* rewardInfoScale = nullptr;
    engine::Event<> OnClickReward;

    // Plays both tweens back; 0.2 s later the second one too, then callback (when set) and OnClickReward.
    void TriggerExit(std::function<void()> callback = nullptr);

    void Start() override;
    void OnEnable() override;
};
