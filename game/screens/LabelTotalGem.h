#pragma once
// A plain label of the gem total, set when it starts; Refresh shows the current total again (the
// skin scene calls it when gems are spent or earned there).
#include "engine/core/Component.h"

namespace engine {
class UILabel;
}

class LabelTotalGem : public engine::Component {
public:
    void Refresh();
    void Start() override;

private:
    engine::UILabel* _label = nullptr;
};
