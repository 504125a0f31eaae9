#pragma once
// The scripted first-run tutorial on the first level scene.
#include "frame/SingletonComponent.h"

class ToturialController : public SingletonComponent<ToturialController> {
public:
    // Shows the overflow hint after the tutorial's glass spilled.
    void ShowOverFlow();
    bool OverflowShown() const { return _overflowShown; }

private:
    bool _overflowShown = false;
};
