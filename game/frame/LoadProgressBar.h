#pragma once
// The loading scene's bar: it fills in three steps, with pauses between, over a random 4–5 s, then
// offers the end button.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

class LoadProgressBar : public engine::Component {
public:
    static constexpr float LOAD_TIME_MIN = 4;
    static constexpr float LOAD_TIME_MAX = 5;

    // ---- set by the scene ----
    engine::UISprite* Bar = nullptr;  // a filled sprite: its fill is the bar's size
    engine::GameObject* LoadingTitle = nullptr;
    engine::UIButton* EndButton = nullptr;

    float Size() const { return _size; }
    float TotalTime() const { return _totalTime; }
    bool Finished() const { return _phase >= PHASES; }

    void Awake() override;
    void Update() override;

private:
    static constexpr int PHASES = 6;  // wait 1, load 1, wait 2, load 2, wait 3, load 3
    void Show(float size);

    float _totalTime = 0;
    std::array<float, PHASES> _length{};  // seconds per phase
    std::array<float, PHASES> _share{};   // bar growth per phase (0 for the waits)
    int _phase = 0;
    float _elapsed = 0;
    float _progress = 0;
    float _size = 0;
};
