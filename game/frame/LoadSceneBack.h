#pragma once
// An object of the loading scene that only belongs there: it removes itself anywhere else.
#include "engine/core/Component.h"

class LoadSceneBack : public engine::Component {
public:
    void Start() override;
};
