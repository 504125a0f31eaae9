#pragma once
// A scene's hook for the native service's "interstitial closed" message: AdManager raises the
// first listener it finds in the loaded scenes with true. At most one per object.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class InterstitialListener : public engine::Component {
public:
    engine::Event<bool> Inter;
};
