#pragma once
// The automatic third-colour pipe: from the start of play it pours for 0.5 s, pauses for 12 s, and
// so on; every reset restarts its schedule, and it stops making drops once the attempt is over.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "frame/SingletonComponent.h"

class WaterPipeController : public SingletonComponent<WaterPipeController> {
public:
    static constexpr float DROP_INTERVAL = 0.075f;
    static constexpr float POUR_SECONDS = 0.5f;
    static constexpr float PAUSE_SECONDS = 12.0f;
    static constexpr float DROP_SPREAD = 0.1f;

    engine::Prefab Water;  // third-colour drop

    void ShowWater();
    void ResetSchedule();
    void UpdateTurn();
    void AddWater();
    bool IsReleasing() const { return _release; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::GameObject* _go = nullptr;
    engine::ScheduleId _addWater = 0;
    engine::ScheduleId _seq = 0;
    bool _release = false;
    engine::Event<>::Token _startToken = 0, _resetToken = 0;
};
