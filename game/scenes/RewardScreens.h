#pragma once
// The reward pop-ups of the main scene: the roulette and the gem box. Each builder makes its screen
// under the main scene's UI root, hidden, and returns the screen for UIController::uiRoulette /
// uiGemBox. The flying gems head for an anchor at the top right, where the gem counter sits;
// point collectGemEffect->destination at the counter itself when the scene has one.
namespace engine {
class GameObject;
}
class UIGemBox;
class UIRoulette;

// The screens draw above the main scene's other screens: their root panels have this depth.
inline constexpr int REWARD_SCREEN_DEPTH = 50;

UIRoulette* BuildRouletteScreen(engine::GameObject& uiRoot);
UIGemBox* BuildGemBoxScreen(engine::GameObject& uiRoot);
