#pragma once
// A one-second heartbeat on the permanent root object that re-allows interstitial adverts every 20 s.
#include "engine/core/Component.h"

class TimerManager : public engine::Component {
public:
    static constexpr float INTERSTITIAL_INTERVAL = 20;

    bool CanShowInterstitial = false;
    float m_Time = 0;

    void Start() override;
    void HeartRepeat();
    // Restarts the 20 s count (after a rewarded video, which also clears CanShowInterstitial).
    void ResetTime() { m_Time = 0; }
};
