#pragma once
// The development overlay shown when a level is played on its own: a small card in the top-left
// corner, labelled as a development aid, with the level's counts, the fill against the glass's
// needs, the mix against the target, and Check and Retry buttons (also the C and R keys). Holding
// the Left / Right keys holds the left / right release button, by touches at the buttons' centres,
// so the level's own touch handling is what reacts.
//
// It lives in the persistent scene and follows whichever level controller is loaded.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Input;
class UILabel;
class UISprite;
class World;
}  // namespace engine

class GameController;
class TouchHands;

class DevOverlay : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 900;  // above every screen of the game
    // What the automatic player is doing, for the card's last line; unset while a person plays.
    using StatusSource = std::function<std::string()>;

    // Builds the card on a new object of the persistent scene; input carries the keyboard's fingers
    // and must outlive the overlay.
    static DevOverlay& Create(engine::World& world, engine::Input& input);

    void SetStatusSource(StatusSource source) { _status = std::move(source); }
    // What the card's buttons and keys do: the level's check (while the attempt runs) and retry
    // (at any time, so a cleared level can be played again).
    void Check();
    void Retry();

    void Update() override;
    void OnDisable() override;

private:
    void HoldKeys(GameController* controller);
    void Refresh(GameController* controller);

    engine::Input* _input = nullptr;
    std::unique_ptr<TouchHands> _hands;
    StatusSource _status;
    engine::UILabel* _level = nullptr;
    engine::UILabel* _counts = nullptr;
    engine::UILabel* _volume = nullptr;
    engine::UILabel* _mix = nullptr;
    engine::UILabel* _target = nullptr;
    engine::UILabel* _footer = nullptr;
    engine::UISprite* _mixSwatch = nullptr;
    engine::UISprite* _targetSwatch = nullptr;
};
