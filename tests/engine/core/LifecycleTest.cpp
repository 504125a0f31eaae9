#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Color.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::World;
using Journal = std::vector<std::string>;

TEST(Lifecycle, HooksRunInTheDocumentedOrderOverAFrame) {
    Journal j;  // outlives the world, whose end runs disable hooks
    World world;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Recorder>(j);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
    j.clear();
    world.Frame(0.02);  // exactly one physics step
    EXPECT_EQ(j, (Journal{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    j.clear();
    world.Destroy(&o);
    world.Frame(0.0);
    EXPECT_EQ(j, (Journal{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST(Lifecycle, BuildScopeDelaysAwakeUntilFieldsAreSetAndInactiveObjectsWaitForActivation) {
    Journal j;  // outlives the world, whose end runs disable hooks
    World world;
    world.BeginBuild();
    GameObject& a = world.CreateObject("a");
    auto& recorder = a.AddComponent<Recorder>(j, "a");
    recorder.tag = "A";  // a field set after adding is seen by Awake
    GameObject& b = world.CreateObject("b", &a);
    b.AddComponent<Recorder>(j, "B");
    b.SetActive(false);
    EXPECT_TRUE(j.empty());
    world.EndBuild();
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    j.clear();
    b.SetActive(true);
    EXPECT_EQ(j, (Journal{"B.Awake", "B.OnEnable"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    Journal j;  // outlives the world, whose end runs disable hooks
    World world;
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent);
    child.AddComponent<Recorder>(j);
    world.Frame(0.01);
    j.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    world.Frame(0.01);
    EXPECT_EQ(j, (Journal{"OnDisable"}));
    j.clear();
    parent.SetActive(true);
    world.Frame(0.01);
    EXPECT_EQ(j, (Journal{"OnEnable", "Update", "LateUpdate"}));  // Start ran once already
}

TEST(Lifecycle, DisabledComponentIsNotCalledAndDestructionWaitsForTheEndOfTheFrame) {
    Journal j;  // outlives the world, whose end runs disable hooks
    World world;
    GameObject& o = world.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(j);
    world.Frame(0.01);
    r.SetEnabled(false);
    j.clear();
    world.Frame(0.01);
    EXPECT_TRUE(j.empty());

    engine::Weak<GameObject> weak(&o);
    world.Destroy(&o);
    EXPECT_TRUE(weak.Get() != nullptr);  // still there until the frame ends
    EXPECT_FALSE(weak.IsLive());
    world.Frame(0.01);
    EXPECT_EQ(weak.Get(), nullptr);
}

TEST(Lifecycle, PauseAndQuitReachActiveComponents) {
    Journal j;  // outlives the world, whose end runs disable hooks
    World world;
    world.CreateObject("o").AddComponent<Recorder>(j);
    j.clear();
    world.Pause(true);
    world.Pause(false);
    world.Quit();
    EXPECT_EQ(j, (Journal{"Pause(true)", "Pause(false)", "Quit"}));
}

TEST(Lifecycle, TransformsComposeThroughParents) {
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.SetPosition({1, 2, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    GameObject& child = world.CreateObject("c", &parent);
    child.SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(child.Position().x, 1, 1e-5);
    EXPECT_NEAR(child.Position().y, 4, 1e-5);
    child.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.Position().x, 0, 1e-5);
    EXPECT_NEAR(child.Position().y, 0, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.LocalScale().x, 2, 1e-5);
    EXPECT_NEAR(child.Rotation(), 90, 1e-5);
}

// Physics places thousands of children through one frame a step and compares poses exactly, so the
// frame must agree with the per-call transforms to the bit: turned and scaled, or only shifted.
TEST(Lifecycle, AWorldFrameAnswersAsTheTransformsDo) {
    World world;
    GameObject& grand = world.CreateObject("g");
    grand.SetPosition({-3.3f, 7.1f, 0.25f});
    grand.SetLocalRotation(33.3f);
    GameObject& parent = world.CreateObject("p", &grand);
    parent.SetLocalPosition({0.7f, -1.9f, 0.1f});
    parent.SetLocalRotation(-71.7f);
    parent.SetLocalScale({1.5f, 0.75f, 1});
    GameObject& shifted = world.CreateObject("s");
    shifted.SetPosition({2.9f, -0.35f, 0.5f});
    for (GameObject* o : {&parent, &shifted}) {
        GameObject::Frame frame = o->WorldFrame();
        EXPECT_EQ(frame.shiftOnly, o == &shifted);
        EXPECT_EQ(frame.rotation, o->Rotation());
        EXPECT_EQ(frame.z, o->Position().z);
        for (engine::Vec2 p :
             {engine::Vec2{0.1f, 0.2f}, engine::Vec2{-13.37f, 4.2f}, engine::Vec2{1e3f, -7e2f}}) {
            EXPECT_EQ(frame.ToWorld(p), o->TransformPoint(p)) << o->Name();
            EXPECT_EQ(frame.ToLocal(p), o->InverseTransformPoint(p)) << o->Name();
        }
    }
}

TEST(Color, WebColoursParseInTheirFourFormsAndAnythingElseIsRejected) {
    EXPECT_EQ(engine::Color::ParseHtml("#FF0000"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(engine::Color::ParseHtml("#0F0"), engine::Color(0, 1, 0, 1));
    EXPECT_NEAR(engine::Color::ParseHtml("#00000080")->a, 128 / 255.0f, 1e-6);
    for (const char* bad : {"FF0000", "#GG0000", "#12345", "#123456789", "#"}) EXPECT_FALSE(engine::Color::ParseHtml(bad)) << bad;
    EXPECT_EQ(engine::Color(0.25f, 0, 0.75f).ToHex(), "#4000BF");
}

namespace {
struct Part : engine::Component {};
struct SpecialPart : Part {};
struct Other : engine::Component {};
}  // namespace

// GetComponent keeps its answers, so they must follow every change to the object's components: a
// miss answered again once the component arrives, a destroyed one passed over at once and gone
// after the sweep, a base type answered by the first component deriving from it.
TEST(Lifecycle, GetComponentFollowsComponentsAddedAndDestroyed) {
    World world;
    GameObject& o = world.CreateObject("o");
    EXPECT_EQ(o.GetComponent<Part>(), nullptr);
    auto& special = o.AddComponent<SpecialPart>();
    EXPECT_EQ(o.GetComponent<Part>(), &special);
    auto& plain = o.AddComponent<Part>();
    EXPECT_EQ(o.GetComponent<Part>(), &special) << "the first that is a Part";
    EXPECT_EQ(o.GetComponent<Other>(), nullptr);

    world.Destroy(&special);
    EXPECT_EQ(o.GetComponent<Part>(), &plain) << "marked for destruction";
    EXPECT_EQ(o.GetComponent<SpecialPart>(), nullptr);
    world.Frame(0.0);
    EXPECT_EQ(o.GetComponent<Part>(), &plain) << "after the sweep";
    auto& other = o.AddComponent<Other>();
    EXPECT_EQ(o.GetComponent<Other>(), &other);
}
