#pragma once
// A glass with its fill lines and, for each line, the number of mixed drops that fills it.
#include <vector>

#include "engine/core/Component.h"

class Line;

class Glass : public engine::Component {
public:
    // ---- set by the scene ----
    std::vector<engine::GameObject*> Lines;
    std::vector<int> Threshold;
    engine::GameObject* Mask = nullptr;  // the picture revealed at a clear, on a collection glass

    Line* LimitLine = nullptr;

    int GetMinVollume() const;
    void ShowAnimation();

    void OnEnable() override;
    void OnDisable() override;
};
