#pragma once
// Plays the level of one game scene the way a person would: it holds the release buttons to pour,
// watches the counts and the mix, tops up whichever colour is short, stops before the glass
// overflows, and presses check once the glass is filled and the drops have settled. It acts only
// through injected touches on the release buttons and on the in-game screen's check (and retry)
// buttons; without an in-game screen it calls the level's check and retry directly. It reads the
// level's state to decide (PourRule).
//
// Its owner calls Step() once per frame. An overflow restarts the attempt in place (the level does
// that) and is counted; a check that misses because the mix cannot be made right retries the level,
// a few times at most. The level is failed after a time limit or too many checks.
#include <array>
#include <optional>
#include <string>

#include "autoplay/PourRule.h"
#include "autoplay/TouchHands.h"
#include "engine/core/Object.h"

namespace engine {
class Input;
class World;
}  // namespace engine

class GameController;

struct LevelOutcome {
    bool cleared = false;
    int checks = 0;
    double seconds = 0;  // game time from the start of play to the end
    int drops = 0;       // drops in the glass at the end
    int overflows = 0;   // attempts failed by overflow (each restarted in place)
    int retries = 0;     // attempts restarted after a hopeless check
    std::string reason;  // why the level failed; empty when cleared
};

class LevelPlayer {
public:
    struct Limits {
        double seconds = 60;  // game seconds before the level counts as failed
        int checks = 10;      // checks before the level counts as failed
        int attempts = 3;     // attempts that may end in a hopeless check
    };
    // Game seconds without a finger down or a new drop joining before the glass counts as settled.
    static constexpr double SETTLE_SECONDS = 0.5;
    // Game seconds after which released drops that never joined (they missed the glass) are forgotten.
    static constexpr double FORGET_SECONDS = 1.5;
    // Game seconds to wait for a tap on the check or retry button to arrive before calling directly.
    static constexpr double TAP_TIMEOUT = 1.0;
    static constexpr int FINGER_IDS = 40;  // its fingers' ids (TouchHands)

    // The controller must be set up (its scene started). The input must outlive the player.
    LevelPlayer(engine::World& world, engine::Input& input, GameController& controller, Limits limits);
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;

    void Step();
    // Lifts every finger (the owner stops stepping, or goes away).
    void Stop() { _hands.LiftAll(); }

    bool Finished() const { return _outcome.has_value(); }
    const std::optional<LevelOutcome>& Outcome() const { return _outcome; }
    const PourDecision& LastDecision() const { return _decision; }
    int Level() const { return _level; }

private:
    void Finish(bool cleared, std::string reason);
    void ResetTracking();
    void Track(GameController& controller, double now);
    PourState Read(GameController& controller) const;
    void Act(GameController& controller, double now);
    void Pour(GameController& controller, int colour);
    bool Settled(double now) const;
    void PressCheck(GameController& controller, double now);
    void FollowUpCheck(GameController& controller, double now);
    void Retry(GameController& controller, double now);
    int Total(const GameController& controller) const;

    engine::World* _world;
    engine::Weak<GameController> _controller;
    Limits _limits;
    TouchHands _hands;
    int _level;
    double _start;
    std::optional<LevelOutcome> _outcome;
    LevelOutcome _tally;
    PourDecision _decision;
    PourAction _pouring = PourAction::Wait;
    bool _over = false;  // an overflow ended the attempt; the level restarts it

    // Which colour each release button pours: the first button the first colour unless the first
    // drops that join say otherwise.
    std::array<int, 2> _colourOfButton{0, 1};
    bool _mappingKnown = false;
    std::array<bool, 2> _buttonUsed{};
    int _heldColour = -1, _lastHeldColour = -1;

    // Released drops by colour (from the refill counter's count) and when things last happened.
    std::array<int, 2> _released{};
    std::array<int, 2> _inFlight{};
    int _lastTarget = 0;
    int _lastTotal = 0;
    bool _lastLineFull = false;
    double _lastChange = 0;   // a drop joined, a finger was down or the fill line changed
    double _lastArrival = 0;  // a drop joined or a finger was down

    // A check or retry that was tapped and has not been seen to arrive yet.
    bool _checkPending = false;
    bool _checkDirect = false;
    bool _checkGivingUp = false;
    int _checkCountBefore = 0;
    double _checkAt = 0;
    bool _retryPending = false;
    double _retryAt = 0;
    std::string _giveUpReason;
};
