#pragma once
// A layout tool: puts an object's children on a circle around it, the first (by name) straight
// above the centre and the others clockwise at equal angles.
#include "engine/core/Component.h"

class CircleDeployer : public engine::Component {
public:
    float _radius = 1;
    void Deploy();
};
