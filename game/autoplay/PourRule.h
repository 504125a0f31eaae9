#pragma once
// How the automatic player decides, from what a player can see of the glass: which colour to pour,
// when to stop, and when to press check. It only pours the two base colours; a third colour arrives
// by itself (already in the glass, or from the automatic pipe), so the two it can pour are kept in
// the proportion of their ratios and the amount is chosen to give the third its share.
//
// Pure: the same state always gives the same decision; the player re-decides every frame.
#include <string_view>

#include "engine/core/Color.h"

enum class PourAction {
    PourFirst,   // hold the first colour's button
    PourSecond,  // hold the second colour's button
    Wait,        // pour nothing: drops are still arriving, or the pipe has more third colour to give
    Check,       // the glass looks right: press check once the drops have settled
    GiveUp,      // nothing that can still be poured makes the glass right: check anyway, then retry
};

// What the rule looks at. Counts are drops that joined the mix, by kind.
struct PourState {
    int first = 0, second = 0, mixed = 0, third = 0;
    // Released drops not joined yet, by the colour they were poured as (the player's estimate).
    int inFlightFirst = 0, inFlightSecond = 0;
    int firstRatio = 1, secondRatio = 1, thirdRatio = 0;
    bool thirdColor = false;    // the third colour takes part in the mix
    bool thirdArrives = false;  // more of it is still to come, from the automatic pipe
    engine::Color firstColor, secondColor, thirdColorValue, target;
    int margin = 25;          // the check's tolerance per channel, in hundredths
    bool collection = false;  // filled means the limit line is full, not a drop count
    bool lineFull = false;
    int minVolume = 0;       // drops the check needs on an ordinary level
    int waterCount = 0;      // drops counted inside the glass
    int waterThreshold = 0;  // from this content on, spilled drops count as overflow (0: always)
    PourAction pouring = PourAction::Wait;  // what the player is doing now (keeps it from dithering)
};

struct PourDecision {
    PourAction action = PourAction::Wait;
    std::string_view reason;  // a few words for the overlay and the failure lines
};

class PourRule {
public:
    // Drops kept free below the overflow threshold, for those still on their way.
    static constexpr int OVERFLOW_MARGIN = 12;
    // Drops poured beyond the glass's minimum, for drops that miss the glass.
    static constexpr int EXTRA_DROPS = 3;
    // Drops a colour may run ahead of its share before the other one is poured.
    static constexpr int SWITCH_HYSTERESIS = 2;
    // Drops in the air at once on a collection level, whose line is judged only once they land.
    static constexpr int COLLECTION_BURST = 8;
    // The share of the check's margin the player aims within before it presses check.
    static constexpr float MARGIN_SAFETY = 0.8f;

    static PourDecision Decide(const PourState& s);

    // The mix the level would show with these extra drops of the two colours joined, by the level's
    // own mixing rule (kind-3 drops weigh without colour; the third colour only where it takes part).
    // Black when nothing has joined.
    static engine::Color Mix(const PourState& s, int addFirst = 0, int addSecond = 0);
    // The largest difference over red, green and blue, in hundredths (the unit of the margin).
    static float ColorError(const engine::Color& mix, const engine::Color& target);
    // Drops the glass should hold: the minimum, or more when the third colour needs a larger glass
    // for its share; never more than fits below the overflow threshold. 0 on collection levels.
    static int FillGoal(const PourState& s);
};
