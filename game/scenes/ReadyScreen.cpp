// The ready screen: the settings cog (top left) with its column of options, the skins button with
// the next-skin jar and the collection button (right, under the gem counter), and the prompt to
// hold a release button (bottom). The side buttons slide in from the screen's edges.
#include <vector>

#include "core/TapToStartFx.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/AdjustmentIPX.h"
#include "frame/ButtonAssistant.h"
#include "scenes/ScreenBuilders.h"
#include "scenes/ScreenWidgets.h"
#include "screens/GetSkinWidget.h"
#include "screens/ScreenArt.h"
#include "screens/SettingButton.h"
#include "screens/SettingWidget.h"
#include "screens/SoundButtonAssistant.h"
#include "screens/UIController.h"
#include "screens/UIReady.h"
#include "screens/VibrateButtonAsisstant.h"

namespace {

using W = ScreenWidgets;
using engine::Vec2;

constexpr Vec2 SETTINGS_OFFSET{104, -100};  // from the top-left corner
constexpr float SIDE_BUTTON = 128;
constexpr float OPTION_BUTTON = 108;
constexpr float OPTION_STEP = 136;        // between the options of the column
constexpr Vec2 SKINS_OFFSET{-104, -300};  // from the top-right corner
constexpr Vec2 COLLECTION_OFFSET{-104, -460};
constexpr float SLIDE_DISTANCE = 320;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr Vec2 PROMPT_OFFSET{0, 420};  // from the bottom edge
constexpr engine::Color SIDE_COLOR{1, 1, 1, 0.96f};
constexpr engine::Color OPTION_COLOR{0.36f, 0.4f, 0.52f, 1};
constexpr int COG_DEPTH = 4;  // above the folded options

// A round side button that slides in from beyond its edge (dx < 0: from the left).
template <typename T = ButtonAssistant>
T& SideButton(engine::GameObject& slot, const char* name, float dx) {
    auto& button = W::Button<T>(slot, name, {SIDE_BUTTON, SIDE_BUTTON}, {}, SIDE_COLOR, true);
    W::Slide(button.GetGameObject(), {dx, 0}, {0, 0}, SLIDE_SECONDS).Sample(0, false);
    return button;
}

// One place of the settings column, folded behind the cog until the column opens.
engine::GameObject& Fold(engine::GameObject& column, const char* name, int step,
                         std::vector<engine::TweenPosition*>& folds) {
    engine::GameObject& place = W::Group(column, name);
    folds.push_back(&W::Slide(place, {0, 0}, {0, -OPTION_STEP * static_cast<float>(step)}, 0.25f));
    return place;
}

template <typename T>
T& Option(engine::GameObject& place, const char* name, const char* icon) {
    auto& option = W::Button<T>(place, name, {OPTION_BUTTON, OPTION_BUTTON}, {}, OPTION_COLOR, true);
    W::Icon(option.GetGameObject(), icon, {62, 62});
    return option;
}

}  // namespace

void ScreenBuilders::Ready(engine::GameObject& root, UIController& ui) {
    engine::GameObject& panel = W::Panel(root, "UIReady", READY_DEPTH);
    auto& ready = panel.AddComponent<UIReady>();
    ui.uiReady = &ready;

    {
        engine::GameObject& slot = W::Group(panel, "Settings Slot");
        slot.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopLeft, SETTINGS_OFFSET);
        // The cog and its column slide in together; the column is folded up behind the cog.
        engine::GameObject& holder = W::Group(slot, "Button Setting");
        W::Slide(holder, {-SLIDE_DISTANCE, 0}, {0, 0}, SLIDE_SECONDS).Sample(0, false);
        engine::GameObject& column = W::Group(holder, "Setting Column");
        column.AddComponent<SettingWidget>();
        // Sound, vibration, consent: the cog shows the third (consent) when consent was asked for.
        std::vector<engine::TweenPosition*> folds;
        engine::GameObject& sound = Fold(column, "Sound", 1, folds);
        auto& soundOn = Option<SoundButtonAssistant>(sound, "Sound On", ScreenArt::ICON_SOUND_ON);
        auto& soundOff = Option<SoundButtonAssistant>(sound, "Sound Off", ScreenArt::ICON_SOUND_OFF);
        soundOff._isMute = true;
        soundOff._otherButton = &soundOn.GetGameObject();
        soundOn._otherButton = &soundOff.GetGameObject();
        Option<VibrateButtonAsisstant>(Fold(column, "Vibration", 3, folds), "Button",
                                       ScreenArt::ICON_VIBRATE);
        engine::GameObject& consent = Fold(column, "Consent", 2, folds);
        Option<ButtonAssistant>(consent, "Button", ScreenArt::ICON_SHIELD);
        consent.SetActive(false);

        auto& setting =
            W::Button<SettingButton>(holder, "Cog", {SIDE_BUTTON, SIDE_BUTTON}, {}, SIDE_COLOR, true);
        engine::GameObject& cog = setting.GetGameObject();
        cog.GetComponent<engine::UISprite>()->SetDepth(COG_DEPTH);
        W::Icon(cog, ScreenArt::ICON_COG, {76, 76}, {}, ScreenArt::INK_SOFT).SetDepth(COG_DEPTH + 1);
        setting.Animations = folds;
        // A whole turn, so the button rests the right way up either way.
        W::Turn(cog, 0, -360, 0.35f);
        ready.buttonSetting = &holder;
    }
    {
        engine::GameObject& slot = W::Group(panel, "Skins Slot");
        slot.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopRight, SKINS_OFFSET);
        engine::GameObject& skins = SideButton(slot, "Button Get Skin", SLIDE_DISTANCE).GetGameObject();
        // The jar sits on the button and slides in with it.
        engine::GameObject& jarObject = W::Group(skins, "Skin Jar");
        auto& jar = jarObject.AddComponent<GetSkinWidget>();
        jar.min = 0;
        jar.max = 66;
        auto& water =
            W::Sliced(jarObject, "Water", ScreenArt::BAR, {44, 0}, {0, -34}, ScreenArt::GEM_CYAN, 1);
        water.SetPivot({0.5f, 0});
        jar.fillerMask = &water;
        jar.waterSprite = &water;
        W::Sprite(jarObject, "Glass", ScreenArt::JAR, {64, 80}, {0, 0}, ScreenArt::INK_SOFT, 2);
        engine::GameObject& readyMark = W::Group(jarObject, "Ready");
        W::Sprite(readyMark, "Sparkle", ScreenArt::SPARKLE, {44, 44}, {40, 40}, ScreenArt::AMBER, 3);
        auto& pulse = W::Pop(readyMark, 1, 1.25f, 0.5f, engine::Ease::InOutSine);
        pulse.style = engine::UITweener::Style::PingPong;
        readyMark.SetActive(false);
        jar.readySprite = &readyMark;
        jar.scaleTweener = &pulse;
        ui.getSkinWidget = &jar;
        engine::Weak<UIReady> screen(&ready);
        skins.GetComponent<ButtonAssistant>()->onClick.Add([screen] {
            if (screen) screen->OnButtonGetSkinClicked();
        });
        ready.buttonGetSkin = &skins;
    }
    {
        engine::GameObject& slot = W::Group(panel, "Collection Slot");
        slot.AddComponent<engine::UIAnchor>(engine::AnchorSide::TopRight, COLLECTION_OFFSET);
        engine::GameObject& collection =
            SideButton(slot, "Button Collection", SLIDE_DISTANCE).GetGameObject();
        W::Icon(collection, ScreenArt::ICON_COLLECTION, {74, 74}, {}, ScreenArt::INK_SOFT);
        ready.buttonCollection = &collection;
    }
    {
        engine::GameObject& prompt = W::Group(panel, "Tap To Start");
        prompt.AddComponent<engine::UIAnchor>(engine::AnchorSide::Bottom, PROMPT_OFFSET);
        // Tall phones have room to keep the prompt clear of the release buttons.
        prompt.AddComponent<AdjustmentIPX>().Margin = {0, 60, 0};
        auto& hand =
            W::Sprite(prompt, "Hand", ScreenArt::ICON_HAND, {92, 110}, {0, 80}, engine::Color::White(), 1);
        auto& bob = W::Slide(hand.GetGameObject(), {0, 80}, {0, 60}, 0.45f, engine::Ease::InOutSine);
        bob.style = engine::UITweener::Style::PingPong;
        bob.SetEnabled(true);
        auto& text = W::WorldLabel(prompt, "Label", "HOLD A BUTTON TO POUR", 44, {0, -20});
        text.GetGameObject().AddComponent<TapToStartFx>();
        ready.TapToStart = &prompt;
    }
}
