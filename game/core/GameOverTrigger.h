#pragma once
// The overflow trap under the glass's rim: five spilled drops within a 3 s window fail the attempt.
#include "engine/core/Component.h"

class GameOverTrigger : public engine::Component {
public:
    static constexpr float WINDOW_SECONDS = 3;
    static constexpr int OVERFLOW_LIMIT = 5;

    void ResetCounter() { _count = 0; }
    int CountInWindow() const { return _count; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    int _count = 0;
    engine::ScheduleId _window = 0;
};
