#pragma once
// One trigger area of a fill line: counts the drops inside it and tells its line when it holds any.
#include "engine/core/Component.h"

class Line;

class LineTrigger : public engine::Component {
public:
    void Reset() {
        _isActive = false;
        _count = 0;
    }
    bool IsActive() const { return _isActive; }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    Line* _line = nullptr;
    int _count = 0;
    bool _isActive = false;
};
