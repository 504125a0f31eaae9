#pragma once
// The main scene's screens, one builder each. Every builder makes its screen's widget tree under
// the UI root and hands the screen (and the widgets other screens reach) to the UI controller.
// Depths of the screens' panels, bottom to top, are the constants below.
namespace engine {
class GameObject;
}

class UIController;

class ScreenBuilders {
public:
    static constexpr int READY_DEPTH = 10;
    static constexpr int IN_GAME_DEPTH = 10;
    static constexpr int CLEAR_DEPTH = 20;
    static constexpr int HUD_DEPTH = 30;  // above the clear screen's backdrop: the counter stays bright
    static constexpr int POP_UP_DEPTH = 40;
    static constexpr int GAME_OVER_DEPTH = 45;
    static constexpr int EFFECTS_DEPTH = 60;  // flying gems over everything, the reward pop-ups too

    // The gem counter, the level strip with its badges and the target colour frame.
    static void Hud(engine::GameObject& root, UIController& ui);
    static void Ready(engine::GameObject& root, UIController& ui);
    static void InGame(engine::GameObject& root, UIController& ui);
    // Needs the HUD built first: the flying gems land on its counter.
    static void GameClear(engine::GameObject& root, UIController& ui);
    static void PopUp(engine::GameObject& root, UIController& ui);
    static void GameOver(engine::GameObject& root, UIController& ui);
};
