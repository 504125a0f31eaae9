#include "autoplay/PourRule.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int Total(const PourState& s) {
    return s.first + s.second + s.mixed + s.third;
}

int InFlight(const PourState& s) {
    return std::max(0, s.inFlightFirst) + std::max(0, s.inFlightSecond);
}

// Drops that may still be released before the glass nears the overflow threshold. A collection
// glass has no such count (every spilled drop counts there): its full line is what stops the pour.
int Room(const PourState& s) {
    if (s.waterThreshold <= 0) return INT_MAX;
    return s.waterThreshold - PourRule::OVERFLOW_MARGIN - (s.waterCount + InFlight(s));
}

bool Filled(const PourState& s) {
    return s.collection ? s.lineFull : Total(s) >= s.minVolume;
}

// The colour that is behind its share of the two pourable colours. The one being poured keeps
// flowing until it is a little ahead, so the player does not switch buttons drop by drop.
PourAction ShortColour(const PourState& s) {
    if (s.firstRatio <= 0) return PourAction::PourSecond;
    if (s.secondRatio <= 0) return PourAction::PourFirst;
    double have1 = s.first + std::max(0, s.inFlightFirst);
    double have2 = s.second + std::max(0, s.inFlightSecond);
    // Drops of the first colour ahead of its share; the second colour's lead is the opposite.
    double lead1 = have1 - (have1 + have2) * s.firstRatio / (s.firstRatio + s.secondRatio);
    if (s.pouring == PourAction::PourFirst && lead1 < PourRule::SWITCH_HYSTERESIS)
        return PourAction::PourFirst;
    if (s.pouring == PourAction::PourSecond && -lead1 < PourRule::SWITCH_HYSTERESIS)
        return PourAction::PourSecond;
    if (lead1 < 0) return PourAction::PourFirst;
    if (lead1 > 0) return PourAction::PourSecond;
    return s.firstRatio >= s.secondRatio ? PourAction::PourFirst : PourAction::PourSecond;
}

bool ThirdBelowShare(const PourState& s) {
    int total = Total(s) + InFlight(s);
    int ratios = s.firstRatio + s.secondRatio + s.thirdRatio;
    return s.thirdRatio > 0 && ratios > 0 && total > 0 &&
           static_cast<double>(s.third) / total < static_cast<double>(s.thirdRatio) / ratios;
}

}  // namespace

engine::Color PourRule::Mix(const PourState& s, int addFirst, int addSecond) {
    float t1 = static_cast<float>(s.first + addFirst), t2 = static_cast<float>(s.second + addSecond);
    float total = t1 + t2 + static_cast<float>(s.mixed) + (s.thirdColor ? static_cast<float>(s.third) : 0.0f);
    if (total <= 0) return engine::Color::Black();
    engine::Color mix = s.firstColor * (t1 / total) + s.secondColor * (t2 / total);
    if (s.thirdColor) mix = mix + s.thirdColorValue * (static_cast<float>(s.third) / total);
    mix.a = 1;
    return mix;
}

float PourRule::ColorError(const engine::Color& mix, const engine::Color& target) {
    return 100.0f *
           std::max({std::fabs(mix.r - target.r), std::fabs(mix.g - target.g), std::fabs(mix.b - target.b)});
}

int PourRule::FillGoal(const PourState& s) {
    if (s.collection) return 0;
    int goal = s.minVolume + EXTRA_DROPS;
    // The third colour's share is right when the glass holds third × (sum of ratios) / its ratio.
    if (s.thirdColor && s.thirdRatio > 0 && s.third > 0) {
        int ratios = s.firstRatio + s.secondRatio + s.thirdRatio;
        goal = std::max(goal, (s.third * ratios + s.thirdRatio - 1) / s.thirdRatio);
    }
    if (s.waterThreshold > 0) goal = std::min(goal, s.waterThreshold - OVERFLOW_MARGIN);
    return goal;
}

PourDecision PourRule::Decide(const PourState& s) {
    const bool filled = Filled(s);
    const int inFlight = InFlight(s);
    const int projected = Total(s) + inFlight;
    const int room = Room(s);
    if (s.firstRatio <= 0 && s.secondRatio <= 0)
        return filled ? PourDecision{PourAction::Check, "nothing to pour"}
                      : PourDecision{PourAction::GiveUp, "neither colour has a ratio"};

    // 1. Fill the glass, keeping the two colours in proportion.
    bool wantsMore = s.collection ? !s.lineFull : projected < FillGoal(s);
    if (wantsMore) {
        if (s.collection && inFlight >= COLLECTION_BURST) return {PourAction::Wait, "letting the drops land"};
        if (room > 0) return {ShortColour(s), "filling"};
        if (inFlight > 0) return {PourAction::Wait, "waiting for drops"};
        if (!filled) return {PourAction::GiveUp, "the glass overflows before the fill line"};
    }
    if (!filled && inFlight > 0) return {PourAction::Wait, "waiting for drops"};
    if (!filled) return {PourAction::GiveUp, "the glass overflows before the fill line"};

    // 2. Judge the colour the glass will show once the drops in the air have joined.
    float error = ColorError(Mix(s, std::max(0, s.inFlightFirst), std::max(0, s.inFlightSecond)), s.target);
    if (error <= s.margin * MARGIN_SAFETY)
        return inFlight > 0 ? PourDecision{PourAction::Wait, "waiting for drops"}
                            : PourDecision{PourAction::Check, "ready"};

    // 3. Top up whichever colour brings the mix closer, while there is room.
    int step = std::max(2, projected / 25);
    PourAction best = PourAction::Wait;
    float bestError = error - 0.05f;
    for (PourAction colour : {PourAction::PourFirst, PourAction::PourSecond}) {
        bool first = colour == PourAction::PourFirst;
        if ((first ? s.firstRatio : s.secondRatio) <= 0 || room < step) continue;
        float e = ColorError(Mix(s, std::max(0, s.inFlightFirst) + (first ? step : 0),
                                 std::max(0, s.inFlightSecond) + (first ? 0 : step)),
                             s.target);
        if (e < bestError) {
            best = colour;
            bestError = e;
        }
    }
    if (best != PourAction::Wait) return {best, "topping up"};

    // 4. Nothing the player pours helps now.
    if (inFlight > 0) return {PourAction::Wait, "waiting for drops"};
    if (s.thirdArrives && ThirdBelowShare(s)) return {PourAction::Wait, "waiting for the pipe"};
    if (error <= s.margin) return {PourAction::Check, "close enough"};
    return {PourAction::GiveUp, "the mix cannot reach the target"};
}
