#pragma once
// The desktop stand-in for the phone's native services, behind engine::NativeBridge. It accepts
// every call of the service contract by class and method name, logs each one, and answers the
// way the phone's services do, through the same message path (queued on the bridge, delivered
// to "PlatformBridgeManager" and "NativeManager" at the start of the next frame):
//   - showAd(type, id): a banner (1) shows a strip; an interstitial (2, or full screen 4) or a
//     rewarded video (3) shows an advert and, once it is over, confirms the request with
//     AndroidToAppADCallBackSuccess(id), then reports FinishedPlayingMovieAd("true") for a video
//     or FinishInterstial for an interstitial.
//   - checkAd → true (an advert is loaded), canShowRewardVideo → true, getChannel → "";
//     loadAd(3) answers FinishLoadRewardVideo.
//   - reportToFlurry / reportToFacebookAnalytic: one log line per event and, with an analytics
//     log, one JSON line per event: {"event": key, "service": "flurry"|"facebook", "time": s}.
//   - every other call of the contract is logged and otherwise ignored; a call outside it warns.
//
// Advert modes (--ads on the command line):
//   simulated  a full-screen advert with a countdown and a close button (DesktopAdView); the
//              request is confirmed when the player closes it after the countdown. The default
//              with a window.
//   instant    confirmed at once, that is on the next frame. The default headless.
//   fail       nothing loads: checkAd is false, loadAd answers nothing, no request is ever
//              confirmed and a video reports FinishedPlayingMovieAd("false").
//   closed     the player closes every advert early: no request is confirmed; a video reports
//              FinishedPlayingMovieAd("false"), an interstitial FinishInterstial.
// A screen waiting for a confirmation (the clear screen after an interstitial, a video reward)
// keeps waiting in fail and closed modes, as it would on the phone.
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/NativeService.h"

namespace engine {
struct AppOptions;
class World;
}  // namespace engine

class DesktopAdOverlay;

enum class AdMode { Simulated, Instant, Fail, Closed };

class DesktopNativeService : public engine::NativeService {
public:
    struct Options {
        AdMode mode = AdMode::Simulated;
        std::string analyticsLogPath;  // empty: events go to the log only
    };

    // "simulated", "instant", "fail" or "closed".
    static std::optional<AdMode> ParseAdMode(std::string_view text);
    // Reads --ads MODE and --analytics-log PATH from the arguments the engine left to the game;
    // without --ads the mode is instant headless and simulated with a window. Each bad argument
    // adds one line to errors and leaves the default in place.
    static Options ParseOptions(const engine::AppOptions& app, std::vector<std::string>& errors);
    // Makes a service with these options the process bridge's backend, and gives the world what
    // it needs to deliver its answers and show its adverts: a NativeMessagePump (unless it has
    // one) and a DesktopAdView. Call it once the world has its input and renderer. The bridge owns
    // the service; the reference stays valid until the bridge's backend is replaced.
    static DesktopNativeService& Install(engine::World& world, Options options);

    // Simulated mode; its adverts wait on Overlay() until a DesktopAdView shows them.
    DesktopNativeService();
    // overlay: what the adverts of the simulated mode are shown on (a new one when null).
    explicit DesktopNativeService(Options options, std::shared_ptr<DesktopAdOverlay> overlay = nullptr);
    ~DesktopNativeService() override;

    AdMode Mode() const { return _mode; }
    // Applies to adverts asked for from now on.
    void SetMode(AdMode mode) { _mode = mode; }
    // Appends the analytics JSON lines to the file at path from now on; empty stops writing them.
    void SetAnalyticsLog(const std::string& path);
    // Seconds for the analytics lines' "time"; by default real seconds since the service started.
    void SetClock(std::function<double()> now) { _now = std::move(now); }
    const std::shared_ptr<DesktopAdOverlay>& Overlay() const { return _overlay; }

    std::optional<engine::NativeValue> Call(engine::NativeBridge& bridge, const engine::NativeCall& call) override;

private:
    using Handler = std::optional<engine::NativeValue> (DesktopNativeService::*)(engine::NativeBridge&,
                                                                                const engine::NativeCall&);
    static Handler FindHandler(const engine::NativeCall& call);

    std::optional<engine::NativeValue> Accept(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> ShowAd(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> CheckAd(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> LoadAd(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> CanShowRewardVideo(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> GetChannel(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> ReportToFlurry(engine::NativeBridge& bridge, const engine::NativeCall& call);
    std::optional<engine::NativeValue> ReportToFacebook(engine::NativeBridge& bridge, const engine::NativeCall& call);

    void ReportEvent(const std::string& key, const char* service);

    AdMode _mode;
    std::shared_ptr<DesktopAdOverlay> _overlay;
    std::ofstream _analyticsLog;
    std::function<double()> _now;
};
