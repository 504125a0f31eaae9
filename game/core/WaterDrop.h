#pragma once
// A drop of water: a small physical body that falls, rolls and piles up. It joins the mix when it
// reaches the glass (the very first drop) or touches a drop of another kind, which moves it onto the
// layer that is drawn in that kind's colour.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class WaterDrop : public engine::Component {
public:
    static constexpr float SOURCE_DEPTH = -15;  // local height below which a drop has left its source
    static constexpr float DELAY_SECONDS = 0.5f;

    // ---- set on the template ----
    int Type = 1;        // 1 first colour, 2 second colour, 3 joined the mix, 4 third colour
    bool Bonus = false;  // pre-filled bonus water: joins at any height, not counted as poured
    bool Delay = false;  // may join only 0.5 s after it is enabled

    bool Switched() const { return _switch; }
    bool HasLeftSource() const;

    void Disable();
    void TurnDiamond();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    void TryJoin(engine::GameObject& other);
    void JoinDrop(WaterDrop& other);
    void JoinGlass();
    void StopStays();
    void IgnoreOwnKind();
    void CountByType(int type);
    bool OutOfSourceOrMixed() const;

    WaterDrop* _water = nullptr;
    bool _switch = false;
    engine::Color _initColor;
    bool _canSwitch = false;
    engine::Event<>::Token _resetToken = 0;
    engine::Event<>::Token _gemToken = 0;
};
