/*
 * Counts one-second ticks in m_Time; reaching the interval restarts the count and allows adverts.
 */
#include "frame/TimerManager.h"

void TimerManager::Start() {
    CanShowInterstitial = true;
    Schedule([this] { HeartRepeat(); }, 0.0f, 1.0f);
}

void TimerManager::HeartRepeat() {
    m_Time += 1;
    if (m_Time >= INTERSTITIAL_INTERVAL) {
        m_Time = 0;
        CanShowInterstitial = true;
    }
}
