#pragma once
// The clear screen that follows every cleared level. It pays the level's gems (40, 50 on a special
// level, 80 on the bonus clear or 400 after a rewarded video), on roulette and gem-box levels first
// opens that screen over itself, and then either offers a skin that has just become affordable or
// reloads the main scene for the next level. Every tap that pays or leaves is taken once, guarded
// by isClaimedOrCanceled.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "screens/UIScreen.h"

namespace engine {
class TweenScale;
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

class CollectGemEffect;
class StageClearController;

class UIGameClear : public UIScreen {
public:
    enum class Stage { Normal = 0, Roulette = 1, GemBox = 2, Bonus = 3 };

    static constexpr int NORMAL_GEM = 40;
    static constexpr int SPECIAl_GEM = 50;
    static constexpr int BONUS_GEM = 80;
    static constexpr int VIDEO_MULTIPLY = 5;
    // Seconds before the refusal button comes in when the player picks neither offer button.
    static constexpr float CANCEL_DELAY = 3.0f;

    // What the screen needs to be rebuilt after a trip to the skin scene.
    struct GameClearState {
        engine::Color color = engine::Color::White();
        std::string colorName;
        bool isClaimed = false;
        Stage stage = Stage::Normal;
    };

    // ---- set by the scene ----
    engine::GameObject* gameClearPanel = nullptr;
    engine::UILabel* labelGemInfo = nullptr;
    engine::UILabel* labelGemBonus = nullptr;
    engine::UILabel* labelGemBonusVideo = nullptr;
    engine::GameObject* buttonNext = nullptr;
    engine::GameObject* buttonBonus = nullptr;
    engine::GameObject* buttonBonusVideo = nullptr;
    engine::GameObject* rewardInfo = nullptr;
    engine::GameObject* starFx = nullptr;  // restarted each time the buttons come in
    CollectGemEffect* collectGemEffect = nullptr;
    engine::GameObject* gemsPostiton = nullptr;
    std::vector<engine::UISprite*> icons;  // tinted with the target colour, each fading in by its alpha tween
    engine::GameObject* Header = nullptr;
    std::array<engine::GameObject*, 2> Back{};  // phone, tablet
    engine::GameObject* LevelLbl = nullptr;
    engine::UITweener* tweenerRewardInfo = nullptr;
    engine::UITweener* tweenerClaimedInfo = nullptr;
    engine::UITweener* tweenerButtonNext = nullptr;
    engine::UITweener* tweenerButtonBonus = nullptr;
    engine::TweenScale* tweenerButtonVideoEnter = nullptr;
    engine::TweenScale* tweenerButtonVideoStay = nullptr;
    engine::TweenScale* tweenerButtonGetSkinEnter = nullptr;
    engine::TweenScale* tweenerButtonGetSkinStay = nullptr;
    engine::TweenScale* tweenerButtonCancel = nullptr;
    engine::GameObject* GemBox = nullptr;
    engine::GameObject* Bird = nullptr;

    UIState State() const override { return UIState::GameClear; }
    void OnEnter() override;
    // Paints its panel's art, a sprite a frame, while the level's clear is celebrated: its card
    // alone takes tens of milliseconds, which its first frame would otherwise spend.
    void PrepareToEnter() override;
    void OnExit() override;
    // The roulette, gem box or offline reward closed over this screen: the ending effects run.
    void OnRestore() override;

    // The level controller hands over the target colour shortly after the clear.
    void SetTargetColor(const engine::Color& color, const std::string& name);
    const engine::Color& TargetColor() const { return targetColor; }
    const std::string& TargetColorName() const { return targetColorName; }

    Stage StageType() const { return _stage; }
    void SetStageType(Stage stage) { _stage = stage; }
    bool Skipped() const { return isSkipped; }
    void SetSkipped(bool value) { isSkipped = value; }
    bool IsSpecial() const { return isSpecial; }
    void SetIsSpecial(bool value) { isSpecial = value; }
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool value) { isClaimed = value; }
    bool IsBackFromOfflineReward() const { return _isBackFromOfflineReward; }
    void SetIsBackFromOfflineReward(bool value) { _isBackFromOfflineReward = value; }
    int Reward() const { return reward; }
    bool IsClaimedOrCanceled() const { return isClaimedOrCanceled; }
    bool CanUnlockSkin1() const { return canUnlockSkin1; }
    bool CanUnlockSkin2() const { return canUnlockSkin2; }

    // ---- button handlers ----
    void OnButtonNextClicked();
    void OnButtonBonusClicked();
    // Shows a rewarded video; only a completed one pays the ×5 reward.
    void OnButtonBonusVideoClicked();
    void OnButtonGetSkinClicked();
    // Refuses the skin offer: an interstitial, then the next level.
    void OnButtonCancelClicked();
    void OnLockUI() { isClaimedOrCanceled = true; }
    void finishedVideo(bool isComplete);

    GameClearState SaveState() const;
    void RestoreState(const GameClearState& state);
    // Opens the gem box or the roulette for those stage types; otherwise the next level.
    void NextStage();
    // The reward screen this clear opens over itself first (the gem box or the roulette), if any.
    std::optional<UIState> GachaState() const;

    // Whether the skin offer is made after a payment, given the balance after it and what the
    // ending effects recorded: the first offer of a run comes as soon as a tier is affordable;
    // later ones only when this clear carried the balance across the cheapest open tier's price.
    static bool ShouldOfferSkin(bool offeredBefore, bool canUnlock1, bool canUnlock2, int gems, bool hasSkin1,
                                bool hasSkin2);

    void Awake() override;
    void Start() override;

private:
    bool ShowGacha();
    void ShowEndingFx();
    void ShowIcons();
    void StartBirdTimer();
    void ReportAnalytic(const char* key) const;
    void LoadScene(const std::string& name);
    void StartClaim(int gemValue);
    void CallInterstitial();
    void FinishedInterClaim(bool isComplete);
    void FinishedInterNoThanks(bool isComplete);

    engine::Routine PlayEnterAnimation();
    engine::Routine PlayeExitAnimation();
    engine::Routine PlayClaimAnimation(int gemValue);
    engine::Routine GetSkinEnter();
    engine::Routine GetSkinExit();
    engine::Routine PlayGoToSkinAnimation();
    engine::Routine PLayCancelAnimation();

    engine::Color targetColor = engine::Color::White();
    std::string targetColorName;
    StageClearController* stageClearController = nullptr;
    Stage _stage = Stage::Normal;
    bool isSkipped = false;
    bool isSpecial = false;
    bool isClaimed = false;
    bool _isBackFromOfflineReward = false;
    int reward = NORMAL_GEM;
    bool isClaimedOrCanceled = false;
    bool canUnlockSkin1 = false;
    bool canUnlockSkin2 = false;
};
