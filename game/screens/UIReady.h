#pragma once
// The ready screen shown before play: the gem total, the level strip of the cycle, the target
// colour, the next-skin jar, three side buttons that slide in (settings, skins, collection) and the
// tap-to-start prompt. Play itself starts from the level controller on the first touch of a release
// button. Setting up the strip also tells the clear screen what kind of level this is.
#include "screens/UIScreen.h"

namespace engine {
class TweenPosition;
}

class UIReady : public UIScreen {
public:
    static constexpr float BADGE_DELAY = 1.75f;   // seconds before the special/bonus badge flies in
    static constexpr float BADGE_FLIGHT = 0.25f;  // seconds of its flight
    static constexpr float EXIT_SECONDS = 0.25f;  // the side buttons' slide out

    // ---- set by the scene ----
    engine::GameObject* buttonSetting = nullptr;
    engine::GameObject* buttonGetSkin = nullptr;
    engine::GameObject* buttonCollection = nullptr;
    engine::GameObject* TapToStart = nullptr;

    UIState State() const override { return UIState::Ready; }
    // Nothing while the tutorial runs (the screen stays hidden and inactive).
    void OnEnter() override;
    void OnExit() override;
    void OnRestore() override;

    // Builds the level strip, marks a special or bonus level with its badge and tells the clear
    // screen the stage type: the 2nd level of a cycle is a roulette level, the 4th a gem-box level,
    // the 6th the bonus clear.
    void SetLevels();
    // Feeds the next-skin jar: the balance against the cheapest tier that still has a locked skin.
    void SetGetSkinCounter();
    // The skins button: the skin scene at once.
    void OnButtonGetSkinClicked();

    void Awake() override;

private:
    engine::Routine PlayEnterAnimation();
    engine::Routine PlayExitAnimation();
    void FlyBadge(engine::GameObject& badge, engine::GameObject* restingPlace);

    engine::TweenPosition* tweenerSetting = nullptr;
    engine::TweenPosition* tweenerGetSkin = nullptr;
    engine::TweenPosition* tweenerCollection = nullptr;
};
