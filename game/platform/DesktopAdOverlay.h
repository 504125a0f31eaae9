#pragma once
// What the desktop stand-in shows of its adverts, as state and timing only (DesktopAdView draws it
// and takes the taps): a full-screen advert with a countdown (interstitial 2 s, rewarded video 4 s)
// whose close button works once the countdown has ended, and a banner strip once one was asked
// for. Adverts asked for while one is up wait their turn; each one's countdown starts when it
// comes up. Time is real time, fed by Tick, so adverts run on while the game is paused.
#include <deque>
#include <functional>
#include <string>

enum class DesktopAdKind { Interstitial, RewardedVideo };

class DesktopAdOverlay {
public:
    static constexpr float INTERSTITIAL_SECONDS = 2;
    static constexpr float VIDEO_SECONDS = 4;
    using Closed = std::function<void()>;

    // Queues an advert; closed runs once the player has closed it after its countdown.
    void Open(DesktopAdKind kind, std::string requestId, Closed closed);
    // Advances the countdown of the advert showing by real seconds.
    void Tick(float seconds);
    // The close button: closes the advert showing when its countdown has ended (true), else
    // does nothing (false).
    bool Close();
    // With nobody to tap (no input at all), each advert closes itself when its countdown ends.
    void SetClosesByItself(bool closes) { _closesByItself = closes; }

    bool IsShowing() const { return !_adverts.empty(); }
    bool CanClose() const { return IsShowing() && _adverts.front().secondsLeft <= 0; }
    // Of the advert showing (Interstitial, "" and 0 when none).
    DesktopAdKind Kind() const;
    std::string RequestId() const;
    float SecondsLeft() const { return IsShowing() ? _adverts.front().secondsLeft : 0; }
    // The whole seconds left, rounded up, as the countdown shows them (0 once it has ended).
    int CountdownNumber() const;
    // Adverts waiting behind the one showing.
    std::size_t Waiting() const { return _adverts.empty() ? 0 : _adverts.size() - 1; }

    void ShowBanner() { _banner = true; }
    bool HasBanner() const { return _banner; }

private:
    struct Advert {
        DesktopAdKind kind;
        std::string requestId;
        Closed closed;
        float secondsLeft;
    };
    std::deque<Advert> _adverts;
    bool _closesByItself = false;
    bool _banner = false;
};
