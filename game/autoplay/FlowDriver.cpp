#include "autoplay/FlowDriver.h"

#include <ostream>
#include <string_view>
#include <vector>

#include "autoplay/TouchHands.h"
#include "autoplay/TouchTargets.h"
#include "core/GameController.h"
#include "data/GamePrefsKeys.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UIButton.h"
#include "screens/UIController.h"
#include "screens/UIGameClear.h"
#include "screens/UIPopUp.h"
#include "stages/MasterController.h"

namespace {

// What the player answers on each screen: one of `take` (the reward, best first), then only `after`
// (refusing the skin offer that may follow), and `fallBack` when a screen has offered nothing it
// takes for a while (declining a video it cannot watch). The in-game screen's check and retry are
// the level player's; the ready screen needs only the first touch of a release button.
struct ScreenAnswer {
    UIState state;
    IUIStateBehaviour* (*screen)(const UIController&);
    std::vector<std::string_view> take;
    std::vector<std::string_view> after;
    std::vector<std::string_view> fallBack;
};

const std::vector<ScreenAnswer>& Answers() {
    static const std::vector<ScreenAnswer> answers = {
        {UIState::GameClear,
         [](const UIController& ui) -> IUIStateBehaviour* { return ui.uiGameClear; },
         {"ButtonBonusVideo", "ButtonNext", "ButtonClaim", "ButtonBonus"},
         {"ButtonNoThanks", "ButtonCancel"},
         {}},
        {UIState::Roulette,
         [](const UIController& ui) { return ui.uiRoulette; },
         {"ButtonSpin", "ButtonVideo"},
         {},
         {"ButtonCancel", "ButtonNoThanks"}},
        {UIState::GemBox,
         [](const UIController& ui) { return ui.uiGemBox; },
         {"ButtonClaim", "ButtonOpen", "ButtonVideo"},
         {},
         {"ButtonCancel", "ButtonNoThanks"}},
        {UIState::OfflineReward,
         [](const UIController& ui) { return ui.uiOfflineReward; },
         {"ButtonVideo", "ButtonClaim", "ButtonGet"},
         {},
         {"ButtonCancel", "ButtonNoThanks"}},
        {UIState::PopUp,
         [](const UIController& ui) -> IUIStateBehaviour* { return ui.uiPopUp; },
         {"ButtonCancel", "ButtonNoThanks"},
         {},
         {}},
    };
    return answers;
}

const char* StateName(UIState state) {
    static const char* const names[] = {"Loading",    "Ready",  "InGame",   "GameClear",     "GameOver",
                                        "SkinSelect", "GemBox", "Roulette", "OfflineReward", "PopUp"};
    auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : "?";
}

}  // namespace

const char* FlowDriver::StageTypeOf(int remainingInGroup) {
    // The clear screen's reward by the level's place in its group (the ready screen sets it so).
    static const char* const byProgress[MasterController::GROUP_SIZE] = {"Normal", "Roulette", "Normal",
                                                                         "GemBox", "Normal",   "Bonus"};
    int progress = MasterController::GROUP_SIZE - remainingInGroup;
    return progress >= 0 && progress < MasterController::GROUP_SIZE ? byProgress[progress] : "Normal";
}

void FlowDriver::Configure(int levels, LevelPlayer::Limits limits, std::ostream& out) {
    _levels = levels;
    _limits = limits;
    _out = &out;
}

void FlowDriver::Start() {
    // The run starts where a returning player stands: tutorial and consent behind them.
    if (UserData::IsTutorial()) UserData::SetIsTutorial(false);
    engine::PreferenceStore& prefs = engine::Prefs();
    if (prefs.GetInt(GamePrefsKeys::SHOW_GDPR, 0) == 0) {
        prefs.SetInt(GamePrefsKeys::SHOW_GDPR, 1);
        prefs.Save();
    }
    if (engine::Input* input = GetWorld().GetSubsystem<engine::Input>())
        _hands = std::make_unique<TouchHands>(*input, FINGER_IDS);
}

void FlowDriver::Update() {
    if (_done || !_out || !_hands) return;
    const double now = Time().unscaledTime;

    // 1. A new level controller means the previous level is over and the next one has begun.
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    if (controller && controller != _controller.Get()) {
        if (_current) EndLevel({});
        if (_done) return;
        BeginLevel(*controller, now);
    }

    // 2. The level itself.
    if (_player) {
        _player->Step();
        if (_player->Finished() && !_player->Outcome()->cleared) return EndLevel(_player->Outcome()->reason);
    }

    // 3. The screens around it.
    UIController* ui = UIController::Exists() ? UIController::Instance() : nullptr;
    if (ui) PressScreenButtons(*ui, now);
    if (_current && now - _current->startedAt > _limits.seconds + SCREEN_SECONDS)
        return EndLevel(std::string("kept waiting on the ") + StateName(ui ? ui->State() : UIState::Loading) +
                        " screen");
    if (!_current && _played == 0 && now > SCREEN_SECONDS) {
        *_out << "flow: no level appeared" << std::endl;
        Finish();
    }
}

void FlowDriver::BeginLevel(GameController& controller, double now) {
    _controller = &controller;
    engine::Scene* scene = controller.GetGameObject().GetScene();
    _current = Record{UserData::CurrentLevel(), scene ? scene->Name() : std::string("?"),
                      StageTypeOf(UserData::RandomLevel().Count()), UserData::GetTotalGem(), now};
    if (engine::Input* input = GetWorld().GetSubsystem<engine::Input>())
        _player = std::make_unique<LevelPlayer>(GetWorld(), *input, controller, _limits);
}

void FlowDriver::EndLevel(std::string failure) {
    bool cleared = _player && _player->Outcome() && _player->Outcome()->cleared;
    int gems = UserData::GetTotalGem();
    int earned = gems - _current->gemsAtStart;
    std::string line = "flow level " + std::to_string(_current->level) + " scene " + _current->scene +
                       " stage " + _current->stage + ": ";
    if (!failure.empty()) line += std::string(cleared ? "cleared, then " : "failed: ") + failure + "; ";
    line += "gems " + std::string(earned >= 0 ? "+" : "") + std::to_string(earned) + " balance " +
            std::to_string(gems);
    *_out << line << std::endl;
    ++_played;
    if (cleared) ++_cleared;
    if (_player) _player->Stop();
    _player.reset();
    _current.reset();
    if (!failure.empty() || _played >= _levels) Finish();
}

void FlowDriver::Finish() {
    _done = true;
    if (_hands) _hands->LiftAll();
    *_out << "flow: " << _cleared << "/" << _levels << " levels cleared, balance " << UserData::GetTotalGem()
          << std::endl;
    GetWorld().RequestQuit();
}

void FlowDriver::PressScreenButtons(UIController& ui, double now) {
    UIState state = ui.State();
    if (_screen != state) {
        _screen = state;
        _screenSince = now;
        _tookReward = false;
        _lastTapped.Reset();
        _candidate.Reset();
    }
    const ScreenAnswer* answer = nullptr;
    for (const ScreenAnswer& a : Answers())
        if (a.state == state) answer = &a;
    IUIStateBehaviour* screen = answer ? answer->screen(ui) : nullptr;
    if (!screen) return;

    // A reward is taken once its button has gone: from then on only what follows it (refusing the
    // skin offer), so a button the screen shows again can never claim twice.
    engine::UIButton* last = _lastTapped.Get();
    if (last && !TouchTargets::IsTappable(GetWorld(), *last)) {
        _tookReward = _tookReward || _lastTapWasReward;
        _lastTapped.Reset();
        last = nullptr;
    }
    bool fallBack = !_tookReward && !answer->fallBack.empty() && now - _screenSince > FALLBACK_SECONDS;
    const std::vector<std::string_view>& names = fallBack      ? answer->fallBack
                                                 : _tookReward ? answer->after
                                                               : answer->take;
    engine::UIButton* button = TouchTargets::FindTappable(GetWorld(), screen, names);

    // A button is tapped once it has stood still for a moment (screens ignore taps while they come
    // in), and again only if a tap went unanswered for a while.
    if (button != _candidate.Get()) {
        _candidate = button;
        _candidateSince = now;
    }
    if (!button || now - _candidateSince < TAP_SETTLE || now - _lastTap < TAP_INTERVAL) return;
    if (button == last && now - _lastTap < RETAP_SECONDS) return;
    std::optional<engine::Vec2> centre = TouchTargets::CentreOf(*button);
    if (!centre) return;
    _hands->Tap(*centre);
    _lastTap = now;
    _lastTapped = button;
    _lastTapWasReward = !fallBack && !_tookReward;
}

void FlowDriver::OnDisable() {
    if (_player) _player->Stop();
    if (_hands) _hands->LiftAll();
}
