/*
 * Builds a small card of labels, swatches and buttons, and keeps it up to date with the state of
 * the running level. Create has to come first: it stores the input, the simulated fingers and
 * pointers to the labels that the later steps write to. Each update then looks up the game
 * controller, handles the C and R keys, turns the held arrow keys into touches on the release
 * buttons and finally rewrites the texts, so they show the result of that update's keys. The
 * card's two buttons call the same methods as C and R. Without a controller the card stays, but
 * shows that no level is loaded.
 */
#include "autoplay/DevOverlay.h"

#include <cmath>

#include "autoplay/ClickAction.h"
#include "autoplay/PourRule.h"
#include "autoplay/TouchHands.h"
#include "autoplay/TouchTargets.h"
#include "core/GameController.h"
#include "core/Glass.h"
#include "core/Line.h"
#include "core/ReleaseButton.h"
#include "data/UserData.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

// One plain white sprite serves as card, swatch and button, each taking its colour from its tint.
constexpr const char* BLANK_SPRITE = "DevOverlay/Blank";
constexpr int FINGER_IDS = 60;  // the keyboard's fingers (TouchHands)

// The card, in UI units from its top-left corner.
constexpr float MARGIN = 16;
constexpr float PAD = 14;
constexpr float WIDTH = 540;
constexpr float LINE = 38;
constexpr float FONT = 26;
constexpr int TEXT_ROWS = 7;
constexpr float SWATCH = 26;
constexpr engine::Vec2 BUTTON_SIZE{190, 46};
// Three gaps, seven rows and the buttons: 42 + 266 + 46 = 354. A new row needs a higher TEXT_ROWS,
// which also moves the buttons down.
constexpr float HEIGHT = PAD * 3 + LINE * TEXT_ROWS + BUTTON_SIZE.y;

constexpr engine::Color CARD{0.08f, 0.08f, 0.11f, 0.82f};
constexpr engine::Color INK{1, 1, 1, 1};
constexpr engine::Color LABEL_INK{1, 0.76f, 0.2f, 1};  // the "development" marking stands out
constexpr engine::Color BUTTON{0.28f, 0.3f, 0.38f, 1};
constexpr engine::Color NO_MIX{0.5f, 0.5f, 0.5f, 1};

// The check lets Create run again without registering the name twice.
void RegisterBlank() {
    if (engine::SpriteLibrary::Has(BLANK_SPRITE)) return;
    engine::SpriteLibrary::RegisterPainted(
        BLANK_SPRITE, 4, 4, [](engine::Canvas& canvas) { canvas.Clear(engine::Color::White()); },
        engine::SpriteOptions::Flat());
}

// The middle of a row, negative because y points up from the card's top edge. Row 0 is at -14 - 19
// = -33 and row 6 at -14 - 247 = -261.
float RowY(int row) {
    return -PAD - LINE * (static_cast<float>(row) + 0.5f);
}

// The pivot at the middle of the left edge matches RowY's row centres. The width takes what is
// left up to the right padding: 540 - 14 - 14 = 512 for x = 14.
engine::UILabel& AddLabel(engine::World& world, engine::GameObject& card, const char* name, int row, float x,
                          const engine::Color& ink, bool bold = false) {
    engine::GameObject& object = world.CreateObject(name, &card);
    object.SetLocalPosition({x, RowY(row), 0});
    auto& label = object.AddComponent<engine::UILabel>("", FONT);
    label.SetPivot({0, 0.5f});
    label.SetSize({WIDTH - x - PAD, LINE});
    label.SetAlignment(engine::TextAlign::Left);
    label.SetBold(bold);
    label.SetTint(ink);
    label.SetDepth(2);
    return label;
}

// Placed by its centre: 14 + 13 = 27. The label of the same row starts at 2 * 14 + 26 = 54, one
// padding to the right of the swatch.
engine::UISprite& AddSwatch(engine::World& world, engine::GameObject& card, const char* name, int row) {
    engine::GameObject& object = world.CreateObject(name, &card);
    object.SetLocalPosition({PAD + SWATCH * 0.5f, RowY(row), 0});
    auto& swatch = object.AddComponent<engine::UISprite>(BLANK_SPRITE);
    swatch.SetSize({SWATCH, SWATCH});
    swatch.SetDepth(2);
    return swatch;
}

void AddButton(engine::World& world, engine::GameObject& card, const char* name, const char* text, float x,
               std::function<void()> action) {
    engine::GameObject& object = world.CreateObject(name, &card);
    // x is the button's left edge. Its centre is at -28 - 266 - 23 = -317 and its lower edge at
    // -340, which leaves 14 units to the card's bottom.
    object.SetLocalPosition(
        {x + BUTTON_SIZE.x * 0.5f, -PAD * 2 - LINE * TEXT_ROWS - BUTTON_SIZE.y * 0.5f, 0});
    auto& back = object.AddComponent<engine::UISprite>(BLANK_SPRITE);
    back.SetSize(BUTTON_SIZE);
    back.SetTint(BUTTON);
    back.SetDepth(1);
    object.AddComponent<engine::UIButton>();
    // It must sit on the same object as the UIButton, whose taps it turns into a call of the
    // action.
    object.AddComponent<ClickAction>(std::move(action));
    engine::GameObject& caption = world.CreateObject("Label", &object);
    auto& label = caption.AddComponent<engine::UILabel>(text, FONT);
    label.SetTint(INK);
    label.SetDepth(2);
}

std::string Fraction(int have, int of) {
    return std::to_string(have) + "/" + std::to_string(of);
}

}  // namespace

DevOverlay& DevOverlay::Create(engine::World& world, engine::Input& input) {
    RegisterBlank();
    world.BeginBuild();
    engine::GameObject& root = world.PersistentScene().CreateObject("DevOverlay");
    root.AddComponent<engine::UIRoot>().SetSortingOrder(SORTING_ORDER);
    auto& overlay = root.AddComponent<DevOverlay>();
    // Only a pointer is kept, and the fingers use the same input, so it must outlive the overlay.
    overlay._input = &input;
    overlay._hands = std::make_unique<TouchHands>(input, FINGER_IDS);
    {
        engine::GameObject& card = world.CreateObject("Card", &root);
        card.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopLeft, engine::Vec2{MARGIN, -MARGIN});
        auto& back = card.AddComponent<engine::UISprite>(BLANK_SPRITE);
        // The pivot in the top left corner makes the children's positions count right and down
        // from there, as RowY and AddButton assume.
        back.SetPivot({0, 1});
        back.SetSize({WIDTH, HEIGHT});
        back.SetTint(CARD);
        AddLabel(world, card, "Title", 0, PAD, LABEL_INK, true).SetText("DEV · development aid");
        // The overlay keeps plain pointers to labels that belong to the card's objects. Refresh
        // tests only this one before using them all, so they have to be set together.
        overlay._level = &AddLabel(world, card, "Level", 1, PAD, INK);
        overlay._counts = &AddLabel(world, card, "Counts", 2, PAD, INK);
        overlay._volume = &AddLabel(world, card, "Volume", 3, PAD, INK);
        overlay._mixSwatch = &AddSwatch(world, card, "MixSwatch", 4);
        overlay._mix = &AddLabel(world, card, "Mix", 4, PAD * 2 + SWATCH, INK);
        overlay._targetSwatch = &AddSwatch(world, card, "TargetSwatch", 5);
        overlay._target = &AddLabel(world, card, "Target", 5, PAD * 2 + SWATCH, INK);
        overlay._footer = &AddLabel(world, card, "Footer", 6, PAD, INK);
        AddButton(world, card, "CheckDev", "[C] Check", PAD, [&overlay] { overlay.Check(); });
        AddButton(world, card, "RetryDev", "[R] Retry", PAD * 2 + BUTTON_SIZE.x,
                  [&overlay] { overlay.Retry(); });
    }
    world.EndBuild();
    return overlay;
}

// Shared by the C key and the button. It does nothing without a controller, once the game is over
// or during the tutorial.
void DevOverlay::Check() {
    if (!GameController::Exists()) return;
    GameController* controller = GameController::Instance();
    if (!controller->IsGameOver && !UserData::IsTutorial()) controller->CheckGameClear();
}

// Unlike the in-game retry, also after a clear: the level can be played again in place.
void DevOverlay::Retry() {
    if (GameController::Exists()) GameController::Instance()->ResetGame(true);
}

// The controller is looked up anew each time, since there may be none.
void DevOverlay::Update() {
    GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
    if (_input && _input->GetKeyDown(engine::Key::C)) Check();
    if (_input && _input->GetKeyDown(engine::Key::R)) Retry();
    HoldKeys(controller);
    Refresh(controller);
}

// No update follows to notice that a key was let go, so fingers still held down are lifted here.
void DevOverlay::OnDisable() {
    if (_hands) _hands->LiftAll();
}

// Left holds whichever release button is further left on screen, Right the other.
void DevOverlay::HoldKeys(GameController* controller) {
    if (!_hands || !_input) return;
    ReleaseButton* buttons[2] = {controller ? controller->Button[0] : nullptr,
                                 controller ? controller->Button[1] : nullptr};
    // A centre stays empty when its button is missing or has no position to give.
    std::optional<engine::Vec2> centres[2];
    for (int i = 0; i < 2; ++i)
        if (buttons[i]) centres[i] = TouchTargets::CentreOf(*buttons[i]);
    // Left and right can only be told apart with both centres known. Lifting here keeps a finger
    // from staying down after a button disappears.
    if (!centres[0] || !centres[1]) return _hands->LiftAll();
    // Compared on each update, so the keys follow buttons that trade places. With equal x the
    // first button counts as the left one.
    int left = centres[0]->x <= centres[1]->x ? 0 : 1;
    const engine::Key keys[2] = {engine::Key::Left, engine::Key::Right};
    for (int slot = 0; slot < 2; ++slot) {
        // With left = 1, slot 0 (the Left key) gets button 1 and slot 1 gets button 0. The slot
        // belongs to the key, so each key keeps its own finger.
        int button = slot == 0 ? left : 1 - left;
        if (_input->GetKey(keys[slot]))
            _hands->Hold(slot, *centres[button], buttons[button]->Status());
        else
            _hands->Lift(slot);
    }
}

void DevOverlay::Refresh(GameController* c) {
    // Nothing has been built yet, so there is nothing to write to.
    if (!_level) return;
    _mixSwatch->SetEnabled(c != nullptr);
    _targetSwatch->SetEnabled(c != nullptr);
    if (!c) {
        _level->SetText("no level loaded");
        // Clears the values of the last level, which would otherwise remain on the card.
        for (engine::UILabel* label : {_counts, _volume, _mix, _target}) label->SetText("");
        _footer->SetText(_status ? _status() : "");
        return;
    }
    const StageDataObject& data = c->Data();
    std::string scene =
        c->GetGameObject().GetScene() ? c->GetGameObject().GetScene()->Name() : std::string("?");
    _level->SetText("level " + std::to_string(c->Level()) + " · " + scene + " · glass " +
                    std::to_string(c->GlassIndex()) + " line " + std::to_string(UserData::Line()));

    // The third colour appears when the level's data has one, the dark drops only once there are
    // some. Counts of 12 and 8 at a ratio of 3:2 read "1st 12 · 2nd 8 (3:2)".
    std::string counts = "1st " + std::to_string(c->Type1Count) + " · 2nd " + std::to_string(c->Type2Count);
    if (data.HasThirdColor()) counts += " · 3rd " + std::to_string(c->Type4Count);
    if (c->Type3Count > 0) counts += " · dark " + std::to_string(c->Type3Count);
    counts += " (" + std::to_string(data.FirstRatio) + ":" + std::to_string(data.SecondRatio);
    if (data.HasThirdColor()) counts += ":" + std::to_string(data.ThirdRatio);
    _counts->SetText(counts + ")");

    // All four counts go in, including those the line above leaves out.
    int total = c->Type1Count + c->Type2Count + c->Type3Count + c->Type4Count;
    // Null without a glass, in which case even a collection level falls back to the drop and water
    // counts.
    Line* line = c->GlassComp() ? c->GlassComp()->LimitLine : nullptr;
    if (c->IsCollectionStage() && line)
        _volume->SetText("line " + Fraction(line->FilledAreas(), line->AreaCount()) + " · drops " +
                         std::to_string(total));
    else
        _volume->SetText("drops " + Fraction(total, c->MinVollume()) + " · water " +
                         Fraction(c->WaterCount, c->WaterThreshold));

    float error = PourRule::ColorError(c->CurrentColor(), c->FinalColor);
    // Before the first colour is set the swatch is a neutral grey. Alpha is forced to 1 so that
    // the colour shows undiluted by the card.
    _mixSwatch->SetTint(c->AlreadyInitColor ? c->CurrentColor().WithAlpha(1) : NO_MIX);
    // The error is rounded for display only: 4.6 with a margin of 10 reads "5/10", and 10.4 reads
    // "10/10".
    _mix->SetText(c->AlreadyInitColor ? "mix " + c->CurrentColor().ToHex() + "  off " +
                                            std::to_string(static_cast<int>(std::lround(error))) + "/" +
                                            std::to_string(c->Margin)
                                      : "mix: nothing poured yet");
    _targetSwatch->SetTint(c->FinalColor.WithAlpha(1));
    _target->SetText("target " + c->FinalColor.ToHex() + " · " + data.Name);
    // A status callback, when set, takes the place of the key hint.
    _footer->SetText(_status ? _status() : "hold Left / Right to pour");
}
