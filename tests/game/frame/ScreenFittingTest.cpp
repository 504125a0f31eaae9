/*
 * Checks how the layout adapts to screen shape, device model and language. Each test sets the
 * simulated Device, creates objects carrying the fitting components and reads back their position,
 * scale, camera size, text or active state. Components read their fields when they wake, so most
 * tests fill them in between BeginBuild and EndBuild. Device is shared by the whole process, which
 * is why the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "frame/AdjustmentIPX.h"
#include "frame/AdjustmentIpad.h"
#include "frame/CameraSizeAdjuster.h"
#include "frame/IpadLocalize.h"
#include "frame/LocalizeLabel.h"
#include "frame/LocalizeObject.h"
#include "frame/UIPositionAdjuster.h"
#include "frame/UIScaleAdjuster.h"

using engine::Device;

namespace {

// Restores the desktop's device after each test.
class ScreenFittingTest : public testing::Test {
protected:
    void TearDown() override {
        Device::SetScreenSize(1080, 1920);
        Device::SetModel("");
        Device::SetLanguage(engine::SystemLanguage::English);
    }
    engine::World world;
};

TEST_F(ScreenFittingTest, TheExtraWidthIsHowMuchWiderThanTheBaseLayoutTheScreenIs) {
    struct Case {
        int w, h;
        UIAdjuster::AspectRateType base;
        float extra;
    };
    // The extra width is the screen's width-to-height ratio divided by the base ratio, minus 1,
    // and at least 0. For 640x960 on the iPhone5 base that is 0.6667 / 0.5634 - 1, about 0.183;
    // 1080x2400 would give about -0.2 and is held at 0.
    const Case cases[] = {
        {640, 1136, UIAdjuster::AspectRateType::iPhone5, 0},
        {768, 1024, UIAdjuster::AspectRateType::iPhone5, 0.75f / 0.5633803f - 1},  // ≈ 0.331
        {1080, 2400, UIAdjuster::AspectRateType::iPhone5, 0},                      // narrower: never negative
        {640, 960, UIAdjuster::AspectRateType::iPhone5, (640.0f / 960) / (640.0f / 1136) - 1},
        {640, 960, UIAdjuster::AspectRateType::iPhone4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Device::SetScreenSize(c.w, c.h);
        EXPECT_NEAR(UIAdjuster::ExtraWidth(c.base), c.extra, 1e-4f);
    }
    Device::SetScreenSize(768, 1024);
    EXPECT_NEAR(UIAdjuster::ExtraWidth(UIAdjuster::AspectRateType::iPhone5), 0.331f, 1e-3f);
}

TEST_F(ScreenFittingTest, TheCameraKeepsItsVisibleWidthWhateverTheScreenShape) {
    for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2400}, {768, 1024}}) {
        Device::SetScreenSize(w, h);
        engine::GameObject& object = world.CreateObject("Camera");
        auto& camera = object.AddComponent<engine::Camera>();
        object.AddComponent<CameraSizeAdjuster>();
        world.Frame(1.0 / 60);
        // An orthographic size is half the visible height, so multiplying by width over height
        // gives half the visible width. It must be 0.5633803 * 6, about 3.380, on each screen; at
        // 1080x1920 the size is therefore 3.380 / 0.5625, about 6.009.
        float halfWidth = camera.OrthographicSize() * static_cast<float>(w) / static_cast<float>(h);
        EXPECT_NEAR(halfWidth, 0.5633803f * 6, 1e-4f);
        if (w == 1080 && h == 1920) {
            EXPECT_NEAR(camera.OrthographicSize(), 6.009f, 1e-3f);
        }
    }
}

TEST_F(ScreenFittingTest, ElementFittersMoveAndGrowWithTheExtraWidthAndTakeTheirOwnValuesOnATablet) {
    auto build = [&] {
        world.BeginBuild();  // fields first, as a scene sets them, then the fitters wake
        engine::GameObject& element = world.CreateObject("Element");
        auto& position = element.AddComponent<UIPositionAdjuster>();
        position._baisisPos = {10, 20};
        position._moveDistance = {100, -50};
        position._iPadBaisisPos = {-7, 7};
        auto& scale = element.AddComponent<UIScaleAdjuster>();
        scale._scalingValue = 0.5f;
        scale._iPadScale = 0.8f;
        world.EndBuild();
        return &element;
    };
    // A tablet-shaped screen without an iPad model still takes the ordinary path: the model, not
    // the shape, selects the iPad values.
    Device::SetScreenSize(768, 1024);
    // About 0.331, so the element lands near x = 10 + 33.1 = 43.1 and y = 20 - 16.6 = 3.4, with a
    // scale of about 1.166.
    const float m = 0.75f / 0.5633803f - 1;
    engine::GameObject* phone = build();
    EXPECT_NEAR(phone->LocalPosition().x, 10 + 100 * m, 1e-3f);
    EXPECT_NEAR(phone->LocalPosition().y, 20 - 50 * m, 1e-3f);
    EXPECT_NEAR(phone->LocalScale().x, 1 + 0.5f * m, 1e-4f);

    // Only the model changes, the screen stays the same, so the different results below come from
    // the model alone.
    Device::SetModel("iPad8,1");
    engine::GameObject* tablet = build();
    EXPECT_EQ(tablet->LocalPosition().x, -7);
    EXPECT_EQ(tablet->LocalPosition().y, 7);
    EXPECT_EQ(tablet->LocalScale().y, 0.8f);
}

TEST_F(ScreenFittingTest, TheOneShotNudgesApplyOnlyToTheirKindOfDevice) {
    // The argument serves only to carry the component type; a fresh one is added to the object and
    // given its margin before it wakes. The returned y is 2 if untouched and 2 + 30 = 32 if
    // nudged.
    auto nudged = [&](auto component) {
        world.BeginBuild();
        engine::GameObject& object = world.CreateObject("Nudged");
        object.SetPosition({1, 2, 0});
        object.AddComponent<decltype(component)>().Margin = {0, 30, 0};
        world.EndBuild();
        return object.Position().y;
    };
    Device::SetScreenSize(1080, 1920);
    EXPECT_EQ(nudged(AdjustmentIPX{}), 2);
    EXPECT_EQ(nudged(AdjustmentIpad{}), 2);
    Device::SetScreenSize(1080, 2160);  // exactly twice as tall as wide counts as tall
    EXPECT_EQ(nudged(AdjustmentIPX{}), 32);
    Device::SetModel("iPad13,4");
    EXPECT_EQ(nudged(AdjustmentIpad{}), 32);
}

TEST_F(ScreenFittingTest, TheTabletVariantSwitcherOnlyEverTurnsOneVariantOn) {
    Device::SetModel("iPad7,3");
    world.BeginBuild();
    engine::GameObject& phone = world.CreateObject("Phone");
    engine::GameObject& tablet = world.CreateObject("Tablet");
    // The tablet variant starts off, so finding it active afterwards is the work of the switcher.
    tablet.SetActive(false);
    world.CreateObject("Switch").AddComponent<IpadLocalize>().UI = {&phone, &tablet};
    world.EndBuild();
    EXPECT_TRUE(tablet.ActiveSelf());
    EXPECT_TRUE(phone.ActiveSelf());  // left as the scene had it
}

TEST_F(ScreenFittingTest, LocalisedTextsAlwaysShowTheChineseChoiceWithItsWrittenLineBreaks) {
    // With Japanese set and a Japanese text supplied, showing CNText proves that the language does
    // not affect the choice.
    Device::SetLanguage(engine::SystemLanguage::Japanese);
    world.BeginBuild();
    engine::GameObject& object = world.CreateObject("Label");
    auto& label = object.AddComponent<engine::UILabel>("");
    auto& localize = object.AddComponent<LocalizeLabel>();
    localize.JapanText = "こんにちは";
    // In memory the first break is a backslash and an n, which becomes a line break. The second is
    // two backslashes and an n: only the last backslash and the n are replaced, so one backslash
    // stays in front of the break.
    localize.CNText = "第一行\\n第二行\\\\n";
    world.EndBuild();
    EXPECT_EQ(label.Text(), "第一行\n第二行\\\n");

    engine::GameObject* variants[3];
    for (auto*& v : variants) v = &world.CreateObject("Variant");
    // No build bracket here: Popup is filled in after the component is added, and the check waits
    // for the following frame. Of the three variants only the last, the Chinese one, stays on.
    world.CreateObject("Switch").AddComponent<LocalizeObject>().Popup = {variants[0], variants[1],
                                                                         variants[2]};
    world.Frame(1.0 / 60);
    EXPECT_FALSE(variants[0]->ActiveSelf());
    EXPECT_FALSE(variants[1]->ActiveSelf());
    EXPECT_TRUE(variants[2]->ActiveSelf());
}

}  // namespace
