/*
 * Turns scene names and screen states into ad scene numbers for the AdPlugin that Init adds to
 * this object. Start then subscribes to the leaderboard and sends the first scene. In the other
 * direction, OnNativeMessage picks a handler by method name, and the handlers store a flag, raise
 * an event or pass the result to a listener found in the world.
 */
#include "platform/AdManager.h"

#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/AdPlugin.h"
#include "platform/InterstitialListener.h"
#include "platform/RankingManager.h"
#include "platform/RewardVideoListener.h"

namespace {
constexpr const char* IN_GAME_SCENE_NAME = "Game";
constexpr const char* BONUS_SCENE_NAME = "Game_3";
}  // namespace

// The last two keys are screen states, not scenes; they share the table so that UpdateAdWithScene
// handles both. std::less<> lets find take a string_view without building a string.
const std::map<std::string, int, std::less<>> AdManager::SCENE_NO_DICT_FOR_AD{
    {"Game_3", 0},
    {"Game", 1},
    {"Skin", 2},
    {"Game_2", 3},
    {"Load", 4},
    {"Game_4", 5},
    {"UIMain", 6},
    {"Cheat", 7},
    {"Collection", 8},
    {"Splash", 9},
    {TITLE_HELP_SCENE_NAME, 1000},
    {PAUSE_SCENE_NAME, 10000},
};

AdManager::~AdManager() {
    // The weak reference is empty when Start found no RankingManager, and then there is nothing to
    // remove.
    if (RankingManager* ranking = _ranking.Get()) ranking->OnShowLeaderBoard.Remove(_leaderBoardToken);
}

void AdManager::Init() {
    _adPlugin = &GetGameObject().AddComponent<AdPlugin>();
    _adPlugin->Init(false, "");
}

void AdManager::Start() {
    if (!_adPlugin) return;
    if (RankingManager* ranking = RankingManager::Instance()) {
        _ranking = ranking;
        // The handler holds the plugin weakly and does not capture this, so a call after the
        // plugin is gone does nothing.
        engine::Weak<AdPlugin> plugin(_adPlugin);
        _leaderBoardToken = ranking->OnShowLeaderBoard.Add([plugin] {
            if (AdPlugin* p = plugin.Get()) p->AddAdToLeaderBoard();
        });
    }
    OnInitNative("false");
}

void AdManager::OnInitNative(const std::string& isRevewing) {
    // Any text other than exactly "true" counts as not under review.
    _isRevewing = isRevewing == "true";
    // Passing false keeps the optional advert away even if the active scene is the bonus one.
    UpdateAdWithScene(GetWorld().ActiveSceneName(), false);
}

void AdManager::UpdateAdWithScene(std::string_view sceneName, bool canSplash) {
    if (!_adPlugin) return;
    auto it = SCENE_NO_DICT_FOR_AD.find(sceneName);
    if (it == SCENE_NO_DICT_FOR_AD.end()) {
        engine::Log::Warning("No ad scene number for the scene '" + std::string(sceneName) + "'");
        return;
    }
    _adPlugin->UpdateAd(it->second);
    if (canSplash) ShowSplashAdIfNeeded(it->second);
}

// UpdateAdWithScene has checked _adPlugin before it comes here; a direct caller needs Init to have
// run.
void AdManager::ShowSplashAdIfNeeded(int sceneNo) {
    // The number is looked up by name, so it stands only in the table; at() throws if the bonus
    // scene's entry is removed.
    if (sceneNo != SCENE_NO_DICT_FOR_AD.at(BONUS_SCENE_NAME)) return;
    engine::Log::Error(std::to_string(UserData::PlayCount()) + "=================");
    _adPlugin->ShowOptionalAd(UserData::PlayCount());
}

void AdManager::ShowSplashAd(const std::function<void()>& /*success*/, const std::function<void()>& /*failure*/) {
    if (_adPlugin) _adPlugin->ShowOptionalAd(UserData::PlayCount());
}

void AdManager::UpdateAdWithPause(bool isPause) {
    // Leaving the pause reports "Game" (1) whatever scene is active. Neither 10000 nor 1 is the
    // bonus scene's number, so no optional advert follows despite the true.
    UpdateAdWithScene(isPause ? PAUSE_SCENE_NAME : IN_GAME_SCENE_NAME, true);
}

void AdManager::UpdateAdWithTitleHelp() { UpdateAdWithScene(TITLE_HELP_SCENE_NAME, true); }

void AdManager::UpdateAdWithContinue(bool isPause) {
    // Pausing here sends the title help number, 1000, not the 10000 of UpdateAdWithPause.
    UpdateAdWithScene(isPause ? TITLE_HELP_SCENE_NAME : IN_GAME_SCENE_NAME, true);
}

void AdManager::ShowWallAd() {
    engine::Log::Debug("ShowWallAd");
    if (_adPlugin) _adPlugin->ShowWallAd();
}

void AdManager::CheckCanShowPopupRect(int count) {
    if (_adPlugin) _adPlugin->CheckCanShowPopupRect(count);
}

void AdManager::ShowPopupRect() {
    if (_adPlugin) _adPlugin->ShowPopupRect();
}

void AdManager::HidePopupRect() {
    if (_adPlugin) _adPlugin->HidePopupRect();
}

void AdManager::ShowRewardVideo() {
    if (_adPlugin) _adPlugin->ShowRewardVideo();
}

bool AdManager::CheckCanShowVideo() { return _adPlugin && _adPlugin->CanShowRewardVideo(); }

bool AdManager::ReportRetentionCount(int currentDayCount) {
    if (_adPlugin) _adPlugin->ReportRetentionCount(currentDayCount);
    return false;
}

bool AdManager::ReportSessionPlayCount() {
    if (_adPlugin) _adPlugin->ReportSessionPlayCount(UserData::PlayCount());
    return false;
}

bool AdManager::ReportGDPRAnalytic(int result) {
    if (_adPlugin) _adPlugin->ReportGDPRAnalytic(result);
    return false;
}

bool AdManager::ReportGDPRAds(int result) {
    if (_adPlugin) _adPlugin->ReportGDPRAds(result);
    return false;
}

// ---------------------------------------------------------------- service messages

void AdManager::FinishedPlayingMovieAd(const std::string& isSuccess) {
    bool isComplete = isSuccess == "true";
    engine::Log::Debug(isComplete ? "Video ads is finished !" : "Video ads is failed !");
    // The listener is looked up at each message, so none has to be registered; without one the
    // result is dropped. A failed video still raises Reward, with false.
    if (auto* listener = GetWorld().FindObjectOfType<RewardVideoListener>()) listener->Reward.Raise(isComplete);
}

void AdManager::OnLockUI() {
    if (auto* listener = GetWorld().FindObjectOfType<RewardVideoListener>()) listener->LockUI.Raise();
}

void AdManager::FinishInterstial() {
    // The message carries no result, so listeners get true each time.
    if (auto* listener = GetWorld().FindObjectOfType<InterstitialListener>()) listener->Inter.Raise(true);
}

// The event is static, so subscribers need no AdManager instance.
void AdManager::FinishLoadRewardVideo() { RewardVideoLoaded.Raise(); }

void AdManager::ShowGDRP(const std::string& isSuccess) { UserData::ShowGDPR = isSuccess == "true"; }

void AdManager::OnNativeMessage(const std::string& method, const std::string& text) {
    using Handler = void (*)(AdManager&, const std::string&);
    // Built once, on the first message. The lambdas capture nothing, as plain function pointers
    // require, and get the manager as an argument.
    static const std::map<std::string, Handler, std::less<>> HANDLERS{
        {"OnInitNative", [](AdManager& m, const std::string& t) { m.OnInitNative(t); }},
        {"FinishedPlayingMovieAd", [](AdManager& m, const std::string& t) { m.FinishedPlayingMovieAd(t); }},
        {"OnLockUI", [](AdManager& m, const std::string&) { m.OnLockUI(); }},
        {"FinishInterstial", [](AdManager& m, const std::string&) { m.FinishInterstial(); }},
        {"FinishLoadRewardVideo", [](AdManager& m, const std::string&) { m.FinishLoadRewardVideo(); }},
        {"ShowGDRP", [](AdManager& m, const std::string& t) { m.ShowGDRP(t); }},
    };
    // A method name without an entry is ignored silently.
    if (auto it = HANDLERS.find(method); it != HANDLERS.end()) it->second(*this, text);
}
