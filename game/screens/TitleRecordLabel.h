#pragma once
// "Best " and the best score, set when it starts.
#include "engine/core/Component.h"

class TitleRecordLabel : public engine::Component {
public:
    void Start() override;
};
