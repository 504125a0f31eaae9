/*
 * Runs adverts as a queue whose front is the one showing. Open appends, Tick counts down the front
 * only, and Close removes it and runs its handler.
 */
#include "platform/DesktopAdOverlay.h"

#include <algorithm>
#include <cmath>

void DesktopAdOverlay::Open(DesktopAdKind kind, std::string requestId, Closed closed) {
    float seconds = kind == DesktopAdKind::RewardedVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
    _adverts.push_back({kind, std::move(requestId), std::move(closed), seconds});
}

void DesktopAdOverlay::Tick(float seconds) {
    if (!IsShowing()) return;
    Advert& advert = _adverts.front();
    // Stops at 0, and time left over from a long tick is not taken off the next advert.
    advert.secondsLeft = std::max(0.0f, advert.secondsLeft - seconds);
    if (_closesByItself && CanClose()) Close();
}

bool DesktopAdOverlay::Close() {
    if (!CanClose()) return false;
    // Taken off first: the handler may well ask for the next advert.
    Closed closed = std::move(_adverts.front().closed);
    _adverts.pop_front();
    if (closed) closed();
    return true;
}

DesktopAdKind DesktopAdOverlay::Kind() const {
    return IsShowing() ? _adverts.front().kind : DesktopAdKind::Interstitial;
}

std::string DesktopAdOverlay::RequestId() const { return IsShowing() ? _adverts.front().requestId : std::string(); }

// 1.2 seconds left shows as 2, so 0 appears only when Close works.
int DesktopAdOverlay::CountdownNumber() const { return static_cast<int>(std::ceil(SecondsLeft())); }
