#pragma once
// Drives the whole game from launch the way a player goes through it: the ready screen, the first
// touch, pouring and checking (LevelPlayer), the clear screen's claim, the roulette spin and the gem
// box for a video, the ×5 video on bonus levels, refusing skin offers, and on to the next level.
// Whatever a screen offers is taken through its buttons, found by name (matched as TouchTargets.h
// says); a screen that does not exist, or has none of the buttons, is simply waited past. Screen
// builders give their buttons these names so the automatic player can use them:
//
//   in-game screen   "CheckButton" or "ButtonCheck" (check), "ButtonRetry" (retry): the level player's
//   clear screen     "ButtonBonusVideo" (×5 video), else "ButtonNext", "ButtonClaim" or "ButtonBonus";
//                    then "ButtonNoThanks" or "ButtonCancel" (refuse the skin offer); never "ButtonGetSkin"
//   roulette         "ButtonSpin" or "ButtonVideo"
//   gem box          "ButtonClaim", "ButtonOpen" or "ButtonVideo"
//   offline reward   "ButtonVideo", "ButtonClaim" or "ButtonGet"
//   skip pop-up      "ButtonCancel" or "ButtonNoThanks" (the automatic player never skips a level)
//
// A button is tapped once it has stood still for a moment, and again when the screen ignored the tap
// (screens lock their buttons while they come in). A reward counts as taken once its button has gone.
// When the roulette, gem box or offline reward offers nothing it takes for a while (its video cannot
// be watched), it declines through "ButtonCancel" or "ButtonNoThanks".
//
// One line per level and a summary go to its output (L is the level index, T the clear screen's
// stage type: Normal, Roulette, GemBox or Bonus; P the gems the level brought, prizes included):
//
//   flow level 1 scene Game stage Roulette: gems +90 balance 130
//   flow: 6/6 levels cleared, balance 420
//
// A level that cannot be cleared, or a screen that keeps the game waiting too long, ends the run
// with a "failed" line. At the start it marks the tutorial and the consent step as done.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/LevelPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/UIState.h"

namespace engine {
class UIButton;
}

class GameController;
class TouchHands;
class UIController;

class FlowDriver : public engine::Component {
public:
    // Seconds between two taps on screens, for their animations to play.
    static constexpr double TAP_INTERVAL = 0.75;
    // Seconds a button must stay tappable before it is tapped: screens ignore taps while coming in.
    static constexpr double TAP_SETTLE = 0.5;
    // Seconds after which a tap that changed nothing is tried again.
    static constexpr double RETAP_SECONDS = 3;
    // Seconds on one screen without any of its usual buttons before a cancel button is taken.
    static constexpr double FALLBACK_SECONDS = 8;
    // Seconds of screens after a level's own time limit before the run counts as stuck.
    static constexpr double SCREEN_SECONDS = 90;
    static constexpr int FINGER_IDS = 50;  // its fingers' ids (TouchHands)

    // The clear screen's stage type for a level with this many levels of its group still to play
    // (itself included), named as the clear screen names it.
    static const char* StageTypeOf(int remainingInGroup);

    // Set before the first frame. out must outlive the driver.
    void Configure(int levels, LevelPlayer::Limits limits, std::ostream& out);

    const LevelPlayer* Player() const { return _player.get(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Record {
        int level = 0;
        std::string scene;
        std::string stage;
        int gemsAtStart = 0;
        double startedAt = 0;
    };

    void BeginLevel(GameController& controller, double now);
    // The failure by value: it may be the level player's own reason, and the player goes here.
    void EndLevel(std::string failure);
    void Finish();
    void PressScreenButtons(UIController& ui, double now);

    int _levels = 0;
    LevelPlayer::Limits _limits;
    std::ostream* _out = nullptr;
    std::unique_ptr<TouchHands> _hands;
    std::unique_ptr<LevelPlayer> _player;
    engine::Weak<GameController> _controller;
    std::optional<Record> _current;
    int _played = 0;
    int _cleared = 0;
    bool _done = false;
    // The screen being answered and since when; the button about to be tapped and since when it
    // has been the one; the last tap and whether the screen took its reward.
    std::optional<UIState> _screen;
    double _screenSince = 0;
    engine::Weak<engine::UIButton> _candidate;
    double _candidateSince = 0;
    engine::Weak<engine::UIButton> _lastTapped;
    double _lastTap = -1e9;
    bool _lastTapWasReward = false;
    bool _tookReward = false;
};
