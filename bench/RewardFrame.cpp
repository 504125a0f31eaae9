// The heaviest screen: a skin won at the roulette, in this process on one core. The main scene with
// a level under it, the roulette's screen pushed over them, a skin won: while it is revealed, a glow
// 900 units across turns behind the skin's picture, over the card, the dim and the level, and
// confetti falls. The world is started as the game's start-up starts it, on the headless software
// renderer at 1080 × 1920.
//
// Every frame of the reveal is drawn and timed; a round's value is their median, and the figure the
// median of the rounds', which a busy shared machine moves much less than one real-time run.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Bench.h"
#include "GameWorld.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "rewards/RouletteWidget.h"
#include "rewards/UIRoulette.h"
#include "screens/UIController.h"

namespace bench {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double GOAL_MS = 1000.0 / 60.0 / 2;  // half a frame at 60 frames per second, as for play
constexpr const char* SCENE = "Game";
constexpr int LEVEL = 1;                 // the level the roulette follows in the flow
constexpr double SETTLE_SECONDS = 3;     // the main scene and its level loaded, the ready screen shown
constexpr double OPEN_SECONDS = 0.5;     // the roulette's card popped in
constexpr int MAX_SPIN_FRAMES = 60 * 10;  // the wheel stops well within ten seconds
constexpr double REVEAL_DELAY = 0.5;     // from the wheel's stop to the reveal on screen
constexpr int REVEAL_FRAMES = 90;        // the frames timed
constexpr int ROUNDS = 3;

struct Round {
    std::string missing;  // why it could not be played
    std::vector<double> ms;
};

void Tap(engine::GameObject& button) {
    if (auto* toolkit = button.GetComponentInChildren<engine::UIButton>(true)) {
        toolkit->BeginPress();
        toolkit->EndPress(true);
    }
}

Round PlayRound(const BenchOptions& options, int index) {
    Round round;
    GameWorld game(GameWorld::ScratchStore(options.scratchDir, "reward", index), 1080, 1920);
    if (!game.Open()) {
        round.missing = "no headless renderer";
        return round;
    }
    game.StartLevel(LEVEL, SCENE);
    game.world.RunSeconds(SETTLE_SECONDS, FRAME);
    UIRoulette* roulette = game.world.FindObjectOfType<UIRoulette>(true);
    if (!UIController::Exists() || !roulette || !roulette->buttonSpin || !roulette->rouletteWidget) {
        round.missing = "no roulette screen in the main scene";
        return round;
    }
    UIController::Instance()->PushState(UIState::Roulette);
    game.world.RunSeconds(OPEN_SECONDS, FRAME);
    roulette->CheatGetSkin();
    Tap(*roulette->buttonSpin);
    // The advert that pays for the spin is confirmed on the next frame, headless.
    int frames = 0;
    for (; frames < 2 || (roulette->rouletteWidget->IsSpinning() && frames < MAX_SPIN_FRAMES); ++frames)
        game.world.Frame(FRAME);
    if (roulette->rouletteWidget->IsSpinning() || frames >= MAX_SPIN_FRAMES) {
        round.missing = "the wheel did not stop";
        return round;
    }
    game.world.RunSeconds(REVEAL_DELAY, FRAME);
    for (int frame = 0; frame < REVEAL_FRAMES; ++frame) {
        Stopwatch watch;
        game.world.Frame(FRAME);
        round.ms.push_back(watch.Milliseconds());
    }
    return round;
}

}  // namespace

void RewardFrameFigures(Report& report, const BenchOptions& options) {
    const std::string name = "frame.reward skin reveal";
    std::vector<double> medians, all;
    for (int i = 0; i < (options.quick ? 1 : ROUNDS); ++i) {
        Round round = PlayRound(options, i);
        if (!round.missing.empty()) {
            report.Missing(name, GOAL_MS, "ms", TargetKind::Goal, round.missing);
            return;
        }
        medians.push_back(Median(round.ms));
        all.insert(all.end(), round.ms.begin(), round.ms.end());
    }
    double value = Median(medians);
    std::string each;
    for (double m : medians) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%.2f", each.empty() ? "" : " / ", m);
        each += text;
    }
    Figure goal = MakeFigure(name, value, GOAL_MS, "ms", TargetKind::Goal);
    goal.note = "the roulette over a level";
    report.Add(goal);
    char line[300];
    std::snprintf(line, sizeof line,
                  "reward frame: a skin won at the roulette after level %d, %d frames of the reveal timed in each"
                  " of %zu rounds, medians %s ms: %.2f ms, worst %.2f ms",
                  LEVEL, REVEAL_FRAMES, medians.size(), each.c_str(), value,
                  *std::max_element(all.begin(), all.end()));
    report.Detail(line);
}

}  // namespace bench
