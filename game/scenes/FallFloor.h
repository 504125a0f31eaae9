#pragma once
// A trigger far below the level: drops and gems that fell past everything stop there instead of
// falling for ever. They are taken out of the physics but stay active, so a reset still removes
// them and counts them out of the glass the way it does every drop that left its source.
#include "engine/core/Component.h"

class FallFloor : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
