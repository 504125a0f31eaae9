#pragma once
// A fill line of a glass; its child objects are its trigger areas. Full while every area holds a drop.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LineTrigger;

class Line : public engine::Component {
public:
    bool IsFull() const { return _count >= _threshold; }
    void Count(int value) { _count += value; }
    void Reset();
    int FilledAreas() const { return _count; }
    int AreaCount() const { return _threshold; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _count = 0;
    int _threshold = 0;
    std::vector<LineTrigger*> _trigger;
    engine::Event<>::Token _resetToken = 0;
};
