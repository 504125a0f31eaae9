#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"

using engine::Camera;
using engine::Device;
using engine::PixelRect;
using engine::Vec2;
using engine::Vec3;
using engine::ViewMapping;
using engine::World;

namespace {

struct ScreenSize {
    ScreenSize(int w, int h) { Device::SetScreenSize(w, h); }
    ~ScreenSize() { Device::SetScreenSize(1080, 1920); }
};

void ExpectVec3(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST(Camera, ScreenAndWorldPointsMapThroughTheCameraBothWays) {
    ScreenSize screen(1080, 1920);
    World world;
    auto& object = world.CreateObject("Camera");
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(6);  // 1920 px show 12 units: 160 px per unit
    object.SetPosition({2, -1, -10});

    ExpectVec3(camera.ScreenToWorldPoint({540, 960, 10}), {2, -1, 0});           // the centre, 10 in front
    ExpectVec3(camera.ScreenToWorldPoint({0, 0, 0}), {2 - 3.375f, -7, -10});     // bottom-left corner
    ExpectVec3(camera.WorldToScreenPoint({3, 0.5f, 0}), {700, 1200, 10});        // y up on both sides
    for (Vec3 p : {Vec3{17, 1900, 0}, Vec3{1079, 3, 0}, Vec3{333, 444, 5}})
        ExpectVec3(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p)), p);

    // The visible width follows the screen's shape; the height is fixed by the size.
    ScreenSize tablet(768, 1024);
    EXPECT_NEAR(camera.WorldRect().height, 12, 1e-4f);
    EXPECT_NEAR(camera.WorldRect().width, 9, 1e-4f);
}

TEST(Camera, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& first = world.CreateObject("A").AddComponent<Camera>();
    auto& tagged = world.CreateObject("B").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    tagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    world.Destroy(&first.GetGameObject());
    world.Frame(0);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Letterbox, TheGameViewKeepsItsAspectCentredWithBarsOnTheSpareSides) {
    struct Case {
        int drawableW, drawableH;
        PixelRect view;
    };
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},    // exact: no bars
        {540, 960, {0, 0, 540, 960}},
        {1920, 1080, {656, 0, 608, 1080}},   // landscape window: bars left and right
        {1080, 2400, {0, 240, 1080, 1920}},  // tall phone window: bars above and below
        {1000, 1000, {218, 0, 563, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawableW << "x" << c.drawableH);
        EXPECT_EQ(ViewMapping::Fit(c.drawableW, c.drawableH, 9, 16), c.view);
    }
}

TEST(Letterbox, WindowPointsBecomeGameViewPixelsWithTheOriginBottomLeft) {
    // A high-density window: 540 × 1000 points, 1080 × 2000 pixels, 40-pixel bars top and bottom.
    ViewMapping m = ViewMapping::Make(540, 1000, 1080, 2000, 9, 16);
    ASSERT_EQ(m.view, (PixelRect{0, 40, 1080, 1920}));
    EXPECT_EQ(m.WindowToScreen({270, 20}), (Vec2{540, 1920}));  // top edge of the view
    EXPECT_EQ(m.WindowToScreen({0, 980}), (Vec2{0, 0}));        // bottom-left corner
    EXPECT_TRUE(m.InView(m.WindowToScreen({100, 500})));
    EXPECT_FALSE(m.InView(m.WindowToScreen({100, 10})));        // on the top bar
}
