#include "rewards/RouletteWidget.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/TimeState.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rewards/ProbabilityCalclator.h"
#include "rewards/SkinWidget.h"

namespace {

// Skins 2..9 are bought with gems only; the wheel offers the later ones.
constexpr int FIRST_WHEEL_SKIN = 10;
constexpr int LAST_SKIN = 27;
constexpr std::size_t MAX_WHEEL_SKINS = 3;
// The pointer never stops closer than this to a slot's edge (slots).
constexpr float STOP_MARGIN = 0.05f;
constexpr float SPIN_START_DELAY = 0.1f;
// The fast phase ends, and the slow-down begins, two full turns before the last part of the way.
constexpr float SLOW_DOWN_TURNS = 2;
constexpr float SHORTEST_SLOW_DOWN = 1.5f;
// The cheat's fixed skins, so the skin prize can be checked on a wheel with three skins.
const std::vector<int> CHEAT_SKINS{15, 20, 17};

std::string SkinSprite(int skin) {
    std::string name = RouletteWidget::SKIN_SPRITE;
    return name.replace(name.find("{0}"), 3, std::to_string(skin));
}

std::string ShortestText(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc{} ? std::string(text, end) : std::string();
}

}  // namespace

RouletteWidget::RouletteWidget()
    : _rewards{{RewardType::GEM, GEM_50},  {RewardType::GEM, GEM_70},  {RewardType::GEM, GEM_100},
               {RewardType::GEM, GEM_150}, {RewardType::GEM, GEM_200}, {RewardType::SKIN, N_A}},
      _percentances{9.01502504173623, 20.0333889816361, 51.085141903172,
                    10.8514190317195, 5.00834724540902, 4.006677796327134} {}

void RouletteWidget::Awake() {
    // 1. The background and the prize start at their first entries.
    bgItter = 0;
    blinkTimer = 0;
    if (background && !bgSpriteNames.empty()) background->SetSpriteName(bgSpriteNames.front());
    _reward = _rewards.front();

    // 2. The widget's own generator, seeded once from the engine's.
    sysRand.seed(static_cast<std::uint32_t>(engine::Random::Range(INT_MIN, INT_MAX)));

    // 3. The eleven items, hidden until a layout shows them.
    gem50 = &MakeItem(templateGem, GEM_50);
    gem70 = &MakeItem(templateGem, GEM_70);
    gem100 = &MakeItem(templateGem, GEM_100);
    gem150 = &MakeItem(templateGem, GEM_150);
    gem200 = &MakeItem(templateGem, GEM_200);
    gem70Alt = &MakeItem(templateGem, GEM_70);
    gem100Alt = &MakeItem(templateGem, GEM_100);
    gem150Alt = &MakeItem(templateGem, GEM_150);
    skin1 = &MakeItem(templateSkin, nullptr);
    skin2 = &MakeItem(templateSkin, nullptr);
    skin3 = &MakeItem(templateSkin, nullptr);
}

engine::GameObject& RouletteWidget::MakeItem(const engine::Prefab& prefab, const char* amount) {
    engine::GameObject& item = prefab.Valid() ? GetWorld().Instantiate(prefab, &GetGameObject())
                                              : GetWorld().CreateObject("Item", &GetGameObject());
    if (amount)
        if (auto* label = item.GetComponentInChildren<engine::UILabel>(true)) label->SetText(amount);
    item.SetActive(false);
    return item;
}

void RouletteWidget::Update() {
    // Pointer.
    if (position > MAX_POSITION) position -= MAX_POSITION;
    ApplyPointer();

    // Background.
    if (bgSpriteNames.empty()) return;
    blinkTimer += Time().deltaTime;
    if (blinkTimer > bgBlinkInterval) {
        blinkTimer -= bgBlinkInterval;
        bgItter = (bgItter + 1) % static_cast<int>(bgSpriteNames.size());
        if (background) background->SetSpriteName(bgSpriteNames[static_cast<std::size_t>(bgItter)]);
    }
}

void RouletteWidget::OnDisable() {
    _spinRoutine = 0;
}

void RouletteWidget::ApplyPointer() {
    if (pin) pin->SetLocalRotation(ARC_OFFSET - ARC_ITEM * position);
    float snapped = std::floor(position);
    if (snapped != lastSnappedPosition) {
        lastSnappedPosition = snapped;
        if (highlight) highlight->SetLocalRotation(ARC_OFFSET - HALF_ARC_ITEM - ARC_ITEM * snapped);
    }
}

std::vector<int> RouletteWidget::GetRandomSkin() {
    std::vector<int> locked;
    for (int skin = FIRST_WHEEL_SKIN; skin <= LAST_SKIN; ++skin)
        if (UserData::GetSkinStatus(skin) != 1) locked.push_back(skin);
    if (locked.size() <= MAX_WHEEL_SKINS) return locked;
    std::shuffle(locked.begin(), locked.end(), sysRand);
    locked.resize(MAX_WHEEL_SKINS);
    return locked;
}

Reward RouletteWidget::GetRandomReward() {
    double r = std::uniform_real_distribution<double>(0.0, 1.0)(sysRand);
    return _rewards[ProbabilityCalclator::DetermineFromCumulative(_percentances, r * 100)];
}

Reward RouletteWidget::GetCheatReward(RewardType cheatType) const {
    return cheatType == RewardType::GEM ? _rewards[2] : _rewards[5];
}

void RouletteWidget::SetupReward(bool useCheat, RewardType cheatType) {
    // The prize, and the skins the wheel shows; the first candidate is the one a skin prize gives.
    std::vector<int> skins = GetRandomSkin();
    Reward prize;
    if (useCheat) {
        skins = cheatType == RewardType::SKIN ? CHEAT_SKINS : std::vector<int>{};
        prize = GetCheatReward(cheatType);
        if (prize.type == RewardType::SKIN) prize.value = std::to_string(skins.front());
    } else if (!skins.empty()) {
        prize = GetRandomReward();
        if (prize.type == RewardType::SKIN) prize.value = std::to_string(skins.front());
    } else {
        // No locked skin left to give: only gem prizes.
        do {
            prize = GetRandomReward();
        } while (prize.type != RewardType::GEM);
    }
    _reward = prize;

    // The layout, and where in it the pointer stops: inside the prize's slot, clear of its edges.
    engine::GameObject* target = TargetItem(prize);
    std::vector<engine::GameObject*> items = DistributeItems(skins);
    auto found = std::find(items.begin(), items.end(), target);
    if (found == items.end()) {
        engine::Log::Error("Roulette: the prize " + prize.ToString() + " has no slot");
        found = items.begin();
    }
    _destination =
        static_cast<float>(found - items.begin()) + engine::Random::Range(STOP_MARGIN, 1 - STOP_MARGIN);
}

engine::GameObject* RouletteWidget::TargetItem(const Reward& prize) const {
    if (prize.type == RewardType::SKIN) return skin1;
    if (prize.value == GEM_70) return gem70;
    if (prize.value == GEM_100) return gem100;
    if (prize.value == GEM_150) return gem150;
    if (prize.value == GEM_200) return gem200;
    return gem50;
}

std::vector<engine::GameObject*> RouletteWidget::DistributeItems(const std::vector<int>& skins) {
    // Skins take slot 3, then 7, then 4; decoys fill the slots they leave.
    std::size_t n = std::min(skins.size(), MAX_WHEEL_SKINS);
    std::vector<engine::GameObject*> items{
        gem100,
        gem200,
        gem50,
        n >= 1 ? skin1 : gem150Alt,
        n >= 3 ? skin2 : gem100Alt,
        gem70,
        gem150,
        n == 3   ? skin3
        : n == 2 ? skin2
                 : gem70Alt,
    };
    engine::GameObject* skinItems[] = {skin1, skin2, skin3};
    for (std::size_t i = 0; i < n; ++i)
        if (auto* widget = skinItems[i] ? skinItems[i]->GetComponent<SkinWidget>() : nullptr)
            widget->SetSprite(SkinSprite(skins[i]));
    if (useShuffle) std::shuffle(items.begin(), items.end(), sysRand);

    // A layout hides what it leaves out, so a second layout on the same wheel never shows two
    // items in one slot.
    for (engine::GameObject* item :
         {gem50, gem70, gem100, gem150, gem200, gem70Alt, gem100Alt, gem150Alt, skin1, skin2, skin3})
        if (item && std::find(items.begin(), items.end(), item) == items.end()) item->SetActive(false);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (!items[k]) continue;
        // Anchors beside the items give their place without going through the wheel's scale,
        // which is 0 while the wheel is hidden.
        if (engine::GameObject* anchor = itemPos[k]) {
            if (anchor->Parent() == items[k]->Parent())
                items[k]->SetLocalPosition(anchor->LocalPosition());
            else
                items[k]->SetPosition(anchor->Position());
        }
        items[k]->SetActive(true);
    }
    return items;
}

Reward RouletteWidget::Spin(std::function<void()> callback) {
    if (_spinRoutine) StopRoutine(_spinRoutine);
    _spinRoutine = StartRoutine(CoSpin(std::move(callback)));
    engine::Log::Debug(_reward.ToString());
    engine::Log::Debug("Destination: " + ShortestText(_destination));
    return _reward;
}

engine::Routine RouletteWidget::CoSpin(std::function<void()> callback) {
    co_await engine::WaitForSeconds{SPIN_START_DELAY};

    // Full speed.
    float timer = 0;
    while (timer < SPIN_BEGINING_DURATION) {
        float dt = Time().deltaTime;
        timer += dt;
        position += SPIN_BEGINING_SPEED * dt;
        co_await engine::NextFrame{};
    }

    // Slow down with a constant acceleration that covers the rest of this turn, two more turns
    // and the way to the destination in T seconds. The position follows the curve's closed form
    // rather than adding up frame steps, so the last frame lands on the destination exactly.
    float slowDown = engine::Random::Range(SHORTEST_SLOW_DOWN, SPIN_SLOW_DOWN_DURATION);
    float distance = _destination + (MAX_POSITION - position) + SLOW_DOWN_TURNS * MAX_POSITION;
    float acceleration = 2 * (distance - SPIN_BEGINING_SPEED * slowDown) / (slowDown * slowDown);
    float elapsed = 0, travelled = 0;
    while (elapsed < slowDown) {
        elapsed = std::min(elapsed + Time().deltaTime, slowDown);
        float along = SPIN_BEGINING_SPEED * elapsed + 0.5f * acceleration * elapsed * elapsed;
        position += along - travelled;
        travelled = along;
        co_await engine::NextFrame{};
    }

    position = _destination;
    ApplyPointer();
    _spinRoutine = 0;
    if (callback) callback();
}
