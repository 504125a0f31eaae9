#pragma once
// Base of every singleton component: an Init that runs at most once per object, on first use.
#include "engine/core/Component.h"

class ComponentWithInit : public engine::Component {
public:
    void Awake() override {}
    // Runs Init the first time it is called, never again.
    void InitIfNeeded();
    bool IsInitialized() const { return _isInitialized; }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};
