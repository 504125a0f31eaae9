/*
 * Awake draws a random timetable of six phases, and Update walks through it phase by phase, adding
 * each finished phase's share to the base the bar grows from.
 */
#include "frame/LoadProgressBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/TimeState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

void LoadProgressBar::Awake() {
    Show(0);
    if (LoadingTitle) LoadingTitle->SetActive(true);
    if (EndButton) EndButton->SetButtonEnabled(false);
    _totalTime = engine::Random::Range(LOAD_TIME_MIN, LOAD_TIME_MAX);
    auto draw = [](int min, int max) { return static_cast<float>(engine::Random::Range(min, max)); };
    float l1 = draw(5, 20), l2 = draw(20, 40), l3 = draw(5, 20);
    float w1 = draw(5, 20) + 0.2f, w2 = draw(5, 20), w3 = draw(20, 40);
    float p1 = draw(40, 60), p2 = draw(40, 60), p3 = draw(20, 30);
    // Dividing by these sums makes the lengths add up to _totalTime and the shares to 1, whatever
    // was drawn.
    float s = l1 + l2 + l3 + w1 + w2 + w3, q = p1 + p2 + p3;
    std::array<float, PHASES> weights{w1, l1, w2, l2, w3, l3};
    _share = {0, p1 / q, 0, p2 / q, 0, p3 / q};
    for (int i = 0; i < PHASES; ++i) _length[i] = _totalTime * weights[i] / s;
}

void LoadProgressBar::Update() {
    if (Finished()) return;
    float length = _length[_phase];
    // Time beyond the phase's end is dropped, so one long frame finishes at most one phase.
    _elapsed = std::min(length, _elapsed + Time().deltaTime);
    // With a share of 0.4 and half the phase elapsed, the bar stands 0.2 above _progress.
    Show(_progress + (length > 0 ? _elapsed * _share[_phase] / length : _share[_phase]));
    if (_elapsed < length) return;
    _progress += _share[_phase];
    _elapsed = 0;
    if (++_phase < PHASES) return;
    if (EndButton) EndButton->SetButtonEnabled(true);
    if (LoadingTitle) LoadingTitle->SetActive(false);
}

void LoadProgressBar::Show(float size) {
    _size = size;
    if (Bar) Bar->SetFillAmount(size);
}
