/*
 * Plays the phone's native services by looking up each call's class and method in a table of
 * handlers. Install connects the parts: the bridge gets the service, the world gets the message
 * pump and the view, and service and view share one overlay. ShowAd either sends the result
 * messages at once or leaves a callback with the overlay, depending on the mode. The two analytics
 * handlers meet in ReportEvent, which writes to the log and, if one is open, to a file.
 */
#include "platform/DesktopNativeService.h"

#include <array>
#include <chrono>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app/AppOptions.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/DesktopAdOverlay.h"
#include "platform/DesktopAdView.h"
#include "platform/PlatformManager.h"

namespace {

constexpr const char* AD_CLASS = "com.service.ad.AdManager";
constexpr const char* CHANNEL_CLASS = "com.common.quolla.QuollaManager";
constexpr const char* OPPO_CLASS = "com.service.oppo.OppoManager";
constexpr const char* VIVO_CLASS = "com.service.vivo.VivoManager";

// Where the phone's services send their answers.
constexpr const char* BRIDGE_OBJECT = "PlatformBridgeManager";
constexpr const char* NATIVE_OBJECT = "NativeManager";

// Serves both parsing and naming. A mode without an entry here cannot be chosen with --ads and is
// logged as "?".
constexpr std::array<std::pair<std::string_view, AdMode>, 4> MODE_NAMES{{
    {"simulated", AdMode::Simulated},
    {"instant", AdMode::Instant},
    {"fail", AdMode::Fail},
    {"closed", AdMode::Closed},
}};

std::string_view ModeName(AdMode mode) {
    for (const auto& [name, m] : MODE_NAMES)
        if (m == mode) return name;
    return "?";
}

// A missing argument and one that doesn't hold exactly an int both give 0. A showAd call without
// arguments thus arrives as type 0, which ShowAd turns down with a warning.
int IntArg(const engine::NativeCall& call, std::size_t index) {
    if (index < call.args.size())
        if (auto* value = std::get_if<int>(&call.args[index])) return *value;
    return 0;
}

// Works like IntArg with an empty string as the fallback, so callers can't tell a missing text
// from an empty one.
std::string TextArg(const engine::NativeCall& call, std::size_t index) {
    if (index < call.args.size())
        if (auto* value = std::get_if<std::string>(&call.args[index])) return *value;
    return {};
}

// The messages the phone's service sends once an advert is over.
void SendCompleted(engine::NativeBridge& bridge, DesktopAdKind kind, const std::string& requestId) {
    // The confirmation goes out ahead of the finish message and is the only one of the two that
    // carries the request id.
    bridge.SendMessage(BRIDGE_OBJECT, "AndroidToAppADCallBackSuccess", requestId);
    if (kind == DesktopAdKind::RewardedVideo)
        bridge.SendMessage(NATIVE_OBJECT, "FinishedPlayingMovieAd", "true");
    else
        bridge.SendMessage(NATIVE_OBJECT, "FinishInterstial");
}

// Takes no request id because nothing is confirmed. For an interstitial, the missing confirmation
// is the only difference from SendCompleted.
void SendClosedEarly(engine::NativeBridge& bridge, DesktopAdKind kind) {
    if (kind == DesktopAdKind::RewardedVideo)
        bridge.SendMessage(NATIVE_OBJECT, "FinishedPlayingMovieAd", "false");
    else
        bridge.SendMessage(NATIVE_OBJECT, "FinishInterstial");
}

}  // namespace

// ---------------------------------------------------------------- set-up

std::optional<AdMode> DesktopNativeService::ParseAdMode(std::string_view text) {
    // The match is exact and case-sensitive: "fail" is found, "Fail" gives nullopt.
    for (const auto& [name, mode] : MODE_NAMES)
        if (name == text) return mode;
    return std::nullopt;
}

DesktopNativeService::Options DesktopNativeService::ParseOptions(const engine::AppOptions& app,
                                                                 std::vector<std::string>& errors) {
    Options options;
    // Set before the flags are read, so a bad --ads value leaves this default standing.
    options.mode = app.headless ? AdMode::Instant : AdMode::Simulated;
    if (app.HasExtraFlag("--ads")) {
        // A flag without a value becomes an empty string, which matches no mode and so ends up in
        // errors.
        std::string value = app.ExtraValue("--ads").value_or("");
        if (auto mode = ParseAdMode(value))
            options.mode = *mode;
        else
            errors.push_back("--ads: expected simulated, instant, fail or closed (got \"" + value + "\")");
    }
    if (app.HasExtraFlag("--analytics-log")) {
        std::string value = app.ExtraValue("--analytics-log").value_or("");
        // A value beginning with "--" is taken for another flag, not a path. A file really named
        // that way can be given as "./--name".
        if (value.empty() || value.rfind("--", 0) == 0)
            errors.push_back("--analytics-log: expected a file path (got \"" + value + "\")");
        else
            options.analyticsLogPath = value;
    }
    return options;
}

DesktopNativeService& DesktopNativeService::Install(engine::World& world, Options options) {
    // One overlay for both sides: the service opens adverts on it, and the view draws and closes
    // them.
    auto overlay = std::make_shared<DesktopAdOverlay>();
    auto service = std::make_unique<DesktopNativeService>(std::move(options), overlay);
    // The reference is taken before the move below, after which the local pointer is empty.
    DesktopNativeService& installed = *service;
    engine::NativeBridge::Instance().SetService(std::move(service));
    if (!world.GetSubsystem<engine::NativeMessagePump>()) world.AddSubsystem<engine::NativeMessagePump>();
    world.AddSubsystem<DesktopAdView>(overlay);
    return installed;
}

DesktopNativeService::DesktopNativeService() : DesktopNativeService(Options{}) {}

// A null overlay is replaced with a new one, so _overlay is never null after construction and
// ShowAd uses it without a check.
DesktopNativeService::DesktopNativeService(Options options, std::shared_ptr<DesktopAdOverlay> overlay)
    : _mode(options.mode), _overlay(overlay ? std::move(overlay) : std::make_shared<DesktopAdOverlay>()) {
    // The start time is copied into the clock, so times count from construction. A steady clock
    // keeps them from jumping when the system time is changed.
    auto start = std::chrono::steady_clock::now();
    _now = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    SetAnalyticsLog(options.analyticsLogPath);
    engine::Log::Debug("Desktop services: adverts " + std::string(ModeName(_mode)));
}

DesktopNativeService::~DesktopNativeService() = default;

void DesktopNativeService::SetAnalyticsLog(const std::string& path) {
    _analyticsLog.close();
    // Closing a stream that has no file open sets its fail bit; clearing removes that and any
    // error left from the previous file.
    _analyticsLog.clear();
    if (path.empty()) return;
    // Appending keeps the lines of earlier runs. If opening fails the service carries on, and
    // ReportEvent skips the file.
    _analyticsLog.open(path, std::ios::app);
    if (!_analyticsLog) engine::Log::Warning("Desktop services: cannot write the analytics log " + path);
}

// ---------------------------------------------------------------- calls

// The service contract, by class and method. Calls of a class's objects and of the class itself
// share one entry: the phone's service answers both alike.
DesktopNativeService::Handler DesktopNativeService::FindHandler(const engine::NativeCall& call) {
    using Key = std::pair<std::string_view, std::string_view>;
    // Built on the first call and then reused. The keys are views, which works because the names
    // in the table are literals that live as long as the program. A new service call needs an
    // entry here to reach its handler.
    static const std::map<Key, Handler> HANDLERS{
        {{AD_CLASS, engine::NativeCall::CONSTRUCTOR}, &DesktopNativeService::Accept},
        {{AD_CLASS, "updateAd"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showOptionalAd"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showOptionalAdRank"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showWallAd"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showPopupRect"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "hidePopupRect"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showRewardVideo"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "checkCanShowPopupRect"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "canShowRewardVideo"}, &DesktopNativeService::CanShowRewardVideo},
        {{AD_CLASS, "reportRetentionCount"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "reportSessionPlayCount"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "reportGDPRAnalytic"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "reportGDPRAds"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "reportToFlurry"}, &DesktopNativeService::ReportToFlurry},
        {{AD_CLASS, "reportToFacebookAnalytic"}, &DesktopNativeService::ReportToFacebook},
        {{AD_CLASS, "showAppStoreInApp"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showCommonWebJPN"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showCommonWebUSA"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showReviewPopup"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "showLeaderBoard"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "reportScore"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "launchTwitterWithImage"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "launchTwitterWithMessage"}, &DesktopNativeService::Accept},
        {{AD_CLASS, "checkAd"}, &DesktopNativeService::CheckAd},
        {{AD_CLASS, "loadAd"}, &DesktopNativeService::LoadAd},
        {{AD_CLASS, "showAd"}, &DesktopNativeService::ShowAd},
        {{CHANNEL_CLASS, "getChannel"}, &DesktopNativeService::GetChannel},
        {{OPPO_CLASS, "doVerifiedInfo"}, &DesktopNativeService::Accept},
        {{VIVO_CLASS, "doVerifiedInfo"}, &DesktopNativeService::Accept},
    };
    auto it = HANDLERS.find(Key{call.className, call.method});
    return it == HANDLERS.end() ? nullptr : it->second;
}

std::optional<engine::NativeValue> DesktopNativeService::Call(engine::NativeBridge& bridge,
                                                              const engine::NativeCall& call) {
    Handler handler = FindHandler(call);
    // An unknown call also returns nullopt, just as an accepted one does, so only the warning
    // tells them apart.
    if (!handler) {
        engine::Log::Warning("Desktop services: no such service call " + call.ToString());
        return std::nullopt;
    }
    engine::Log::Debug("Desktop services: " + call.ToString());
    return (this->*handler)(bridge, call);
}

// For calls that need no answer; the debug line written by Call is their whole effect.
std::optional<engine::NativeValue> DesktopNativeService::Accept(engine::NativeBridge&, const engine::NativeCall&) {
    return std::nullopt;
}

std::optional<engine::NativeValue> DesktopNativeService::ShowAd(engine::NativeBridge& bridge,
                                                                const engine::NativeCall& call) {
    int adType = IntArg(call, 0);
    std::string requestId = TextArg(call, 1);
    // Handled before the mode is looked at, so a banner shows in every mode, Fail included, and
    // sends no message.
    if (adType == PlatformManager::TYPE_AD_BANNER) {
        _overlay->ShowBanner();
        return std::nullopt;
    }
    if (adType != PlatformManager::TYPE_AD_INTERSTITAL && adType != PlatformManager::TYPE_AD_REWARD_VIDEO &&
        adType != PlatformManager::TYPE_AD_FULL_SCREEN) {
        engine::Log::Warning("Desktop services: no advert of type " + std::to_string(adType));
        return std::nullopt;
    }
    // The full-screen type is treated as an interstitial, both on screen and in its messages.
    DesktopAdKind kind =
        adType == PlatformManager::TYPE_AD_REWARD_VIDEO ? DesktopAdKind::RewardedVideo : DesktopAdKind::Interstitial;
    std::string what = std::string(kind == DesktopAdKind::RewardedVideo ? "rewarded video" : "interstitial") +
                       " for request " + requestId;

    // The mode is read once per request. An advert already open keeps its callback, so a later
    // SetMode doesn't change what it sends.
    switch (_mode) {
        case AdMode::Simulated: {
            engine::Log::Debug("Desktop services: showing the " + what);
            // The bridge outlives its services, and this one may be replaced while the advert is up.
            engine::NativeBridge* target = &bridge;
            // Kind and request id are captured by copy because the callback runs after this call
            // has returned and its locals are gone.
            _overlay->Open(kind, requestId, [target, kind, requestId] { SendCompleted(*target, kind, requestId); });
            break;
        }
        case AdMode::Instant:
            engine::Log::Debug("Desktop services: the " + what + " is over at once");
            SendCompleted(bridge, kind, requestId);
            break;
        case AdMode::Fail:
            engine::Log::Debug("Desktop services: the " + what + " failed to load");
            // A failed interstitial sends nothing at all, whereas in Closed mode it still reports
            // FinishInterstial.
            if (kind == DesktopAdKind::RewardedVideo) bridge.SendMessage(NATIVE_OBJECT, "FinishedPlayingMovieAd", "false");
            break;
        case AdMode::Closed:
            engine::Log::Debug("Desktop services: the " + what + " was closed early");
            SendClosedEarly(bridge, kind);
            break;
    }
    return std::nullopt;
}

// Looks at the mode alone, not at the advert type in the call: true for Simulated, Instant and
// Closed.
std::optional<engine::NativeValue> DesktopNativeService::CheckAd(engine::NativeBridge&, const engine::NativeCall&) {
    return _mode != AdMode::Fail;
}

// A rewarded video that was asked to load says so, as the phone's service does.
std::optional<engine::NativeValue> DesktopNativeService::LoadAd(engine::NativeBridge& bridge,
                                                                const engine::NativeCall& call) {
    // Only type 3, the rewarded video, is answered. Loading an interstitial gets no message in any
    // mode.
    if (_mode != AdMode::Fail && IntArg(call, 0) == PlatformManager::TYPE_AD_REWARD_VIDEO)
        bridge.SendMessage(NATIVE_OBJECT, "FinishLoadRewardVideo");
    return std::nullopt;
}

std::optional<engine::NativeValue> DesktopNativeService::CanShowRewardVideo(engine::NativeBridge&,
                                                                            const engine::NativeCall&) {
    // Doesn't depend on the mode: in Fail this still says true, while CheckAd says false.
    return true;
}

std::optional<engine::NativeValue> DesktopNativeService::GetChannel(engine::NativeBridge&, const engine::NativeCall&) {
    return std::string();
}

std::optional<engine::NativeValue> DesktopNativeService::ReportToFlurry(engine::NativeBridge&,
                                                                        const engine::NativeCall& call) {
    // Only the first argument, the event key, is passed on; further arguments are ignored.
    ReportEvent(TextArg(call, 0), "flurry");
    return std::nullopt;
}

std::optional<engine::NativeValue> DesktopNativeService::ReportToFacebook(engine::NativeBridge&,
                                                                          const engine::NativeCall& call) {
    ReportEvent(TextArg(call, 0), "facebook");
    return std::nullopt;
}

void DesktopNativeService::ReportEvent(const std::string& key, const char* service) {
    engine::Log::Debug(std::string("Analytics event ") + service + ": " + key);
    if (!_analyticsLog.is_open()) return;
    // Brace pairs starting with a string become a JSON object. Key "start" at 1.5 seconds gives
    // {"event":"start","service":"flurry","time":1.5}.
    nlohmann::json line{{"event", key}, {"service", service}, {"time", _now()}};
    _analyticsLog << line.dump() << '\n';
    // Flushing per event lets the file be read while the game runs and keeps finished lines if it
    // crashes.
    _analyticsLog.flush();
}
