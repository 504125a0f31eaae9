/*
 * Turns the level's counters into finger touches, one decision per frame. A step first handles
 * endings, overflows and pending checks or retries, and returns early for them. Otherwise Track
 * updates the drop estimates, Read packs them with the level's data into a PourState,
 * PourRule::Decide picks an action and Act carries it out. Track has to run before Read, which
 * copies the in-flight numbers it computes. Once Finish has stored _outcome, further steps do
 * nothing.
 */
#include "autoplay/LevelPlayer.h"

#include <algorithm>

#include "autoplay/TouchTargets.h"
#include "core/GameController.h"
#include "core/Glass.h"
#include "core/Line.h"
#include "core/ReleaseButton.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "screens/UIController.h"
#include "screens/UIInGame.h"

namespace {

// A missing glass or limit line counts as not full.
bool LineFull(const GameController& controller) {
    Glass* glass = controller.GlassComp();
    return glass && glass->LimitLine && glass->LimitLine->IsFull();
}

IUIStateBehaviour* InGameScreen() {
    return UIController::Exists() ? UIController::Instance()->uiInGame : nullptr;
}

}  // namespace

// The level index is captured here because Step recognises a clear by the current level having
// moved away from it. _lastArrival is initialised from _lastChange, so _lastChange must stay
// declared before it.
LevelPlayer::LevelPlayer(engine::World& world, engine::Input& input, GameController& controller,
                         Limits limits)
    : _world(&world),
      _controller(&controller),
      _limits(limits),
      _hands(input, FINGER_IDS),
      _level(UserData::CurrentLevel()),
      _start(world.Time().time),
      _lastChange(world.Time().time),
      _lastArrival(_lastChange) {}

int LevelPlayer::Total(const GameController& c) const {
    return c.Type1Count + c.Type2Count + c.Type3Count + c.Type4Count;
}

void LevelPlayer::Finish(bool cleared, std::string reason) {
    _hands.LiftAll();
    _tally.cleared = cleared;
    _tally.reason = cleared ? std::string() : std::move(reason);
    _tally.seconds = _world->Time().time - _start;
    // A clear keeps the count stored by the last step that got as far as counting; a failure
    // counts again here if the controller still exists.
    if (GameController* controller = _controller.Get(); controller && !cleared)
        _tally.drops = Total(*controller);
    _outcome = _tally;
}

// Forgets the drops and timings of an attempt. What was learned about which button pours which
// colour is kept, so the next attempt starts with the right mapping.
void LevelPlayer::ResetTracking() {
    _released = {};
    _inFlight = {};
    _lastTarget = 0;
    _lastTotal = 0;
    _heldColour = _lastHeldColour = -1;
    _buttonUsed = {};
    _pouring = PourAction::Wait;
    _lastChange = _lastArrival = _world->Time().time;
}

void LevelPlayer::Step() {
    if (_outcome) return;
    GameController* controller = _controller.Get();
    if (!controller) return Finish(false, "the level's scene went away");
    const double now = _world->Time().time;

    // 1. The end of the level or of an attempt.
    if (UserData::CurrentLevel() != _level) return Finish(true, {});
    if (now - _start > _limits.seconds)
        return Finish(false, "time limit (" + std::string(_decision.reason) + ")");
    if (controller->IsGameOver) {
        // Spilled drops ended the attempt; the level starts it again in place a moment later.
        if (!_over) ++_tally.overflows;
        // Set on the first step that sees the overflow, so later steps of the same game over do
        // not count it again.
        _over = true;
        // A check or retry still on its way belonged to the attempt that just ended; left pending,
        // it would hold up the next one.
        _checkPending = _retryPending = false;
        _hands.LiftAll();
        return;
    }
    if (_over) {
        _over = false;
        ResetTracking();
    }
    _tally.drops = Total(*controller);

    // 2. Touches are ignored for the first moments of a level.
    ReleaseButton* first = controller->Button[0];
    ReleaseButton* second = controller->Button[1];
    if (!first || !second) return Finish(false, "the level has no release buttons");
    if (!first->CanTouch() || !second->CanTouch()) return;

    // 3. A check or retry on its way.
    if (_checkPending) return FollowUpCheck(*controller, now);
    if (_retryPending) {
        // A reset clears the attempt's check count, whatever drops join again at once.
        if (controller->CheckCount() == 0) {
            _retryPending = false;
            ResetTracking();
        } else if (now - _retryAt > TAP_TIMEOUT) {
            // _retryAt is not moved, so this repeats on each step until the check count reads
            // zero.
            controller->ResetGame(true);
        }
        return;
    }
    // Reached only with no check pending, so the last allowed check still gets its follow-up: with
    // a limit of 10, the tenth may yet clear the level.
    if (_tally.checks >= _limits.checks) return Finish(false, "too many checks (" + _giveUpReason + ")");

    // 4. Watch, decide, act.
    Track(*controller, now);
    _decision = PourRule::Decide(Read(*controller));
    Act(*controller, now);
}

// Estimates the drops in the air for each colour as those released minus those joined. If the
// refill counter goes from 12 to 15 while colour 0 is held, _released[0] grows by 3; with 15
// released and 10 joined, 5 are in flight.
void LevelPlayer::Track(GameController& c, double now) {
    // Drops counted by the refill counter were poured by the finger that is (or was last) down.
    int target = c.TargetCount;
    // A counter that went down has started again, so its whole value is new: from 20 to 3 counts 3
    // drops.
    int counted = target >= _lastTarget ? target - _lastTarget : target;
    _lastTarget = target;
    // Drops counted after the finger was lifted still go to the colour held last.
    int colour = _heldColour >= 0 ? _heldColour : _lastHeldColour;
    if (counted > 0 && colour >= 0) _released[static_cast<std::size_t>(colour)] += counted;

    // The first drops that join tell which colour the first button pours.
    std::array<int, 2> joined{c.Type1Count, c.Type2Count};
    // Only conclusive while exactly one button has been used. If that is button 0 and the joined
    // counts are {0, 4}, button 0 pours colour 1 and the mapping becomes {1, 0}.
    if (!_mappingKnown && joined[0] + joined[1] > 0 && _buttonUsed[0] != _buttonUsed[1]) {
        int button = _buttonUsed[0] ? 0 : 1;
        int seen = joined[0] > 0 ? 0 : 1;
        if (_colourOfButton[static_cast<std::size_t>(button)] != seen) {
            std::swap(_colourOfButton[0], _colourOfButton[1]);
            // The releases so far were credited to the wrong colour, so the estimate restarts from
            // what has joined.
            _released = joined;
        }
        _mappingKnown = true;
    }

    int total = Total(c);
    bool lineFull = LineFull(c);
    if (total != _lastTotal || _hands.AnyDown()) _lastArrival = now;
    if (total != _lastTotal || lineFull != _lastLineFull || _hands.AnyDown()) _lastChange = now;
    _lastTotal = total;
    _lastLineFull = lineFull;
    // Counted drops that never joined missed the glass; forget them once none has joined for a
    // while. Not the fill line: a pile that reaches it can jostle across it for good.
    if (now - _lastArrival > FORGET_SECONDS) _released = joined;
    for (std::size_t i = 0; i < 2; ++i) {
        // Keeps the in-flight number from going negative when more drops joined than were counted:
        // 5 released and 7 joined becomes 7 and 7.
        _released[i] = std::max(_released[i], joined[i]);
        _inFlight[i] = _released[i] - joined[i];
    }
}

PourState LevelPlayer::Read(GameController& c) const {
    const StageDataObject& data = c.Data();
    PourState s;
    s.first = c.Type1Count;
    s.second = c.Type2Count;
    s.mixed = c.Type3Count;
    s.third = c.Type4Count;
    s.inFlightFirst = _inFlight[0];
    s.inFlightSecond = _inFlight[1];
    s.firstRatio = data.FirstRatio;
    s.secondRatio = data.SecondRatio;
    s.thirdRatio = data.ThirdRatio;
    // Either flag makes the third colour part of the mix, but only the extra pipe gives Decide a
    // reason to wait for more of it.
    s.thirdColor = data.BonusColor || data.ExtraPipe;
    s.thirdArrives = data.ExtraPipe;
    s.firstColor = data.FirstColor;
    s.secondColor = data.SecondColor;
    s.thirdColorValue = data.ThirdColor;
    s.target = data.FinalColor;
    s.margin = c.Margin;
    // With this false, as in a tutorial, the glass is judged by its minimum volume instead of its
    // full line.
    s.collection = c.IsCollectionStage() && !UserData::IsTutorial();
    s.lineFull = LineFull(c);
    s.minVolume = c.MinVollume();
    s.waterCount = c.WaterCount;
    s.waterThreshold = c.WaterThreshold;
    // Lets the rule stay with the current colour until it is slightly ahead, instead of switching
    // buttons at every drop.
    s.pouring = _pouring;
    return s;
}

void LevelPlayer::Act(GameController& c, double now) {
    switch (_decision.action) {
        case PourAction::PourFirst:
            Pour(c, 0);
            break;
        case PourAction::PourSecond:
            Pour(c, 1);
            break;
        case PourAction::Wait:
            _hands.LiftAll();
            _heldColour = -1;
            _pouring = PourAction::Wait;
            break;
        // Giving up also goes through a check, because it is the missed check that leads
        // FollowUpCheck to a retry. Until the glass has settled nothing is pressed, and the next
        // step decides afresh.
        case PourAction::Check:
        case PourAction::GiveUp:
            _hands.LiftAll();
            _heldColour = -1;
            _pouring = PourAction::Wait;
            if (Settled(now)) PressCheck(c, now);
            break;
    }
}

void LevelPlayer::Pour(GameController& c, int colour) {
    // Looks the mapping up backwards: with {1, 0}, colour 0 is poured by button 1.
    int button = _colourOfButton[0] == colour ? 0 : 1;
    int other = 1 - button;
    // One button at a time, since Track credits all newly counted drops to a single colour.
    _hands.Lift(other);
    ReleaseButton* release = c.Button[static_cast<std::size_t>(button)];
    std::optional<engine::Vec2> centre = TouchTargets::CentreOf(*release);
    if (!centre) return Finish(false, "a release button has no touch area");
    _hands.Hold(button, *centre, release->Status());
    _buttonUsed[static_cast<std::size_t>(button)] = true;
    _heldColour = _lastHeldColour = colour;
    _pouring = colour == 0 ? PourAction::PourFirst : PourAction::PourSecond;
}

// With the last change at 12.0 s and nothing in flight, the glass counts as settled from 12.5 s.
bool LevelPlayer::Settled(double now) const {
    return !_hands.AnyDown() && _inFlight[0] == 0 && _inFlight[1] == 0 && now - _lastChange >= SETTLE_SECONDS;
}

void LevelPlayer::PressCheck(GameController& c, double now) {
    ++_tally.checks;
    _checkPending = true;
    _checkGivingUp = _decision.action == PourAction::GiveUp;
    if (_checkGivingUp) _giveUpReason = std::string(_decision.reason);
    // Must be read before the tap or the direct call, as FollowUpCheck knows that the check
    // arrived by the count differing from this.
    _checkCountBefore = c.CheckCount();
    _checkAt = now;
    engine::UIButton* button = nullptr;
    if (IUIStateBehaviour* screen = InGameScreen())
        button = TouchTargets::FindTappable(*_world, screen, {"CheckButton", "ButtonCheck"});
    std::optional<engine::Vec2> centre = button ? TouchTargets::CentreOf(*button) : std::nullopt;
    _checkDirect = !centre;
    if (centre)
        _hands.Tap(*centre);
    else
        c.CheckGameClear();
}

void LevelPlayer::FollowUpCheck(GameController& c, double now) {
    if (c.CheckCount() == _checkCountBefore) {
        // The tap has not reached the check button (it moved, or something covered it).
        if (!_checkDirect && now - _checkAt > TAP_TIMEOUT) {
            // Marks the fallback as used, so the direct call is made once and not on every later
            // step.
            _checkDirect = true;
            c.CheckGameClear();
        }
        return;
    }
    _checkPending = false;
    // Restarts the settling time, so another check cannot follow at once.
    _lastChange = now;
    // A clear is seen at the next step. Too few drops: pour on. A wrong colour: start afresh.
    if (c.ThresholdWarning && c.ThresholdWarning->ActiveSelf()) return;
    if (!_checkGivingUp) _giveUpReason = "missed although the mix looked right";
    // With 3 attempts, the first two hopeless checks lead to a retry and the third ends the level.
    if (_tally.retries + 1 >= _limits.attempts) return Finish(false, _giveUpReason);
    Retry(c, now);
}

void LevelPlayer::Retry(GameController& c, double now) {
    ++_tally.retries;
    _hands.LiftAll();
    engine::UIButton* button = nullptr;
    if (IUIStateBehaviour* screen = InGameScreen())
        button = TouchTargets::FindTappable(*_world, screen, {"ButtonRetry"});
    std::optional<engine::Vec2> centre = button ? TouchTargets::CentreOf(*button) : std::nullopt;
    if (centre) {
        _hands.Tap(*centre);
    } else {
        c.ResetGame(true);
    }
    // Set after a direct reset too: Step then waits for the check count to read zero before it
    // clears the tracking.
    _retryPending = true;
    _retryAt = now;
}
