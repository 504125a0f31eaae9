#pragma once
// Shown exactly when the last game set a new record, decided when it starts.
#include "engine/core/Component.h"

class NewRecordObject : public engine::Component {
public:
    void Start() override;
};
