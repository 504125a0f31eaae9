/*
 * Exercises a NativeBridge in both directions against a silent backend. Outgoing calls go through
 * NativeObject handles and are read back from the service's call list and the captured log.
 * Incoming messages are queued with SendMessage and reach components when a World that holds a
 * NativeMessagePump runs a frame. Receivers write to a shared Journal, compared as an ordered
 * list, so a message that is missing, extra or out of order shows up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/bridge/NativeMessagePump.h"
#include "engine/bridge/NativeMessageReceiver.h"
#include "engine/bridge/SilentService.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::NativeBridge;
using engine::NativeCall;
using engine::NativeObject;
using engine::NativeValue;
using engine::SilentService;
using engine::World;
using Journal = std::vector<std::string>;

namespace {

const std::string AD_MANAGER = "com.service.ad.AdManager";

// A bridge of the test's own, with the silent backend kept at hand to read what it was asked.
struct BridgeFixture {
    BridgeFixture() {
        auto owned = std::make_unique<SilentService>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        service = owned.get();
        bridge.SetService(std::move(owned));
    }
    NativeBridge bridge;
    // Not owning: the object belongs to the bridge, so this must not be used once the bridge is
    // gone or has been given another service.
    SilentService* service;
};

// Writes every message and every Update into one journal, so their order within frames shows.
struct Receiver : engine::Component, engine::NativeMessageReceiver {
    Receiver(Journal& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void Update() override { journal.push_back(tag + ".Update"); }
    void OnNativeMessage(const std::string& method, const std::string& text) override {
        journal.push_back(tag + "." + method + "(" + text + ")");
        // Runs after the journal entry, so whatever the callback sends comes later than the
        // message that caused it. The check is needed because calling an empty std::function
        // throws.
        if (onMessage) onMessage();
    }
    // Shared by reference between receivers. The tests here destroy the journal before the world,
    // and the world's end runs disable hooks, so such a hook must not be added to write to it.
    Journal& journal;
    std::string tag;
    std::function<void()> onMessage;
};

// A component that is no NativeMessageReceiver: delivery has to pass over it, and an object
// holding nothing else counts as having no receiver.
struct Bystander : engine::Component {};

}  // namespace

TEST(NativeBridge, CallsReachTheServiceWithTheirArgumentsAndAreLogged) {
    BridgeFixture f;
    LogCapture log;
    // Creating an object is itself a call the service sees, recorded under
    // NativeCall::CONSTRUCTOR, while FindClass adds no entry. That is why six calls below give
    // seven expected entries.
    NativeObject service = f.bridge.NewObject(AD_MANAGER);
    NativeObject ads = f.bridge.FindClass(AD_MANAGER);
    std::string path = "/data/Screenshot.png";

    service.Call("updateAd", 6);
    ads.CallStatic("showAd", 2, std::string("0"));
    service.Call("launchTwitterWithImage", "Mixed it!", path);
    service.Call("reportScore", 1, 250);
    service.Call("mixed", true, 1.5, 0.25f);
    service.Call("showReviewPopup");

    struct Expected {
        std::string method;
        std::vector<NativeValue> args;
        std::uint64_t instance;
    };
    // The instance tells the two kinds of handle apart: calls through an object carry its nonzero
    // number, static calls through a class carry 0.
    const std::uint64_t object = service.Instance();
    std::vector<Expected> expected = {
        {NativeCall::CONSTRUCTOR, {}, object},
        {"updateAd", {6}, object},
        {"showAd", {2, std::string("0")}, 0},
        {"launchTwitterWithImage", {std::string("Mixed it!"), path}, object},
        {"reportScore", {1, 250}, object},
        {"mixed", {true, 1.5f, 0.25f}, object},  // a bool stays a bool; a double goes as a float
        {"showReviewPopup", {}, object},
    };
    // Has to stop the test on a mismatch, since the loop below indexes Calls() up to the expected
    // size.
    ASSERT_EQ(f.service->Calls().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const NativeCall& call = f.service->Calls()[i];
        SCOPED_TRACE(call.ToString());
        EXPECT_EQ(call.className, AD_MANAGER);
        EXPECT_EQ(call.method, expected[i].method);
        EXPECT_EQ(call.args, expected[i].args);
        EXPECT_EQ(call.instance, expected[i].instance);
    }
    EXPECT_NE(object, 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Native call com.service.ad.AdManager.showAd(2, \"0\")"));
    // The "#1" after the class name is the instance number, here that of the first object this
    // bridge made; a static call is logged without one.
    EXPECT_TRUE(
        log.Contains(LogLevel::Debug, "Native call com.service.ad.AdManager#1.mixed(true, 1.5, 0.25)"));
}

TEST(NativeBridge, TypedCallsGiveTheServicesAnswerOrTheDefaultWithAWarning) {
    BridgeFixture f;
    f.service->SetResult(AD_MANAGER, "checkAd", true);
    f.service->SetResult("com.common.quolla.QuollaManager", "getChannel", std::string("ChannelOppo"));
    f.service->SetResult(AD_MANAGER, "canShowRewardVideo", 1);  // the wrong kind
    NativeObject ads = f.bridge.FindClass(AD_MANAGER);
    LogCapture log;

    EXPECT_TRUE(ads.CallStatic<bool>("checkAd", 3));
    EXPECT_EQ(f.bridge.FindClass("com.common.quolla.QuollaManager").CallStatic<std::string>("getChannel"),
              "ChannelOppo");
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Native call com.service.ad.AdManager.checkAd(3) -> true"));
    // Contains checks the level, Count that the answered call is not logged twice, once on sending
    // and once with its result.
    EXPECT_EQ(log.Count("Native call com.service.ad.AdManager.checkAd(3) -> true"), 1);

    EXPECT_FALSE(ads.CallStatic<bool>("canShowRewardVideo"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Native call com.service.ad.AdManager.canShowRewardVideo gave 1, not a bool: using the default"));
    // No result was set for this method, so the int default of 0 comes back; a missing answer and
    // one of the wrong kind take the same path but are worded differently in the log.
    EXPECT_EQ(ads.CallStatic<int>("unknown"), 0);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Native call com.service.ad.AdManager.unknown gave nothing, not a int: using the default"));

    // Handles that cannot call send nothing and say why, once.
    f.service->ClearCalls();
    // Calls and log are both emptied so that the counts below cover just the two refused calls: no
    // call sent, two lines logged.
    log.Clear();
    EXPECT_FALSE(NativeObject().CallStatic<bool>("checkAd", 3));
    ads.Call("updateAd", 6);  // a class has no instance methods
    EXPECT_TRUE(f.service->Calls().empty());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native call checkAd on an empty handle: nothing called"));
}

TEST(NativeBridge, MessagesArriveAtTheStartOfTheNextFrameOnly) {
    BridgeFixture f;
    World world;
    world.AddSubsystem<engine::NativeMessagePump>(f.bridge);
    Journal journal;
    auto& receiver = world.CreateObject("NativeManager").AddComponent<Receiver>(journal, "nm");
    // One frame beforehand, then a clear, so that the journal holds just what the sends below lead
    // to.
    world.Frame(0.02);
    journal.clear();

    // Sent between frames: waits for the next one, then comes before any component's Update.
    f.bridge.SendMessage("NativeManager", "OnInitNative", "false");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(f.bridge.PendingMessages(), 1u);
    world.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"nm.OnInitNative(false)", "nm.Update"}));
    EXPECT_EQ(f.bridge.PendingMessages(), 0u);

    // Sent during delivery (an answer to an answer): the frame after, so delivery always ends.
    journal.clear();
    // The answer also triggers onMessage when it arrives. Without this flag each delivery would
    // send another message and the queue would never empty.
    bool answered = false;
    receiver.onMessage = [&] {
        if (answered) return;
        answered = true;
        f.bridge.SendMessage("NativeManager", "FinishInterstial");
    };
    f.bridge.SendMessage("NativeManager", "FinishedPlayingMovieAd", "true");
    // Two frames: the first delivers FinishedPlayingMovieAd, which queues FinishInterstial; the
    // second delivers that one. The Update between them in the journal proves the answer waited.
    // Sent without a text, it arrives with an empty one, hence "()".
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"nm.FinishedPlayingMovieAd(true)", "nm.Update", "nm.FinishInterstial()",
                                "nm.Update"}));
}

TEST(NativeBridge, MessagesGoToTheFirstActiveObjectOfThatNameAndItsEnabledReceivers) {
    BridgeFixture f;
    World world;
    world.AddSubsystem<engine::NativeMessagePump>(f.bridge);
    Journal journal;
    {
        // Created first under the searched name but inactive, so the lookup has to skip it and go
        // on.
        GameObject& hidden = world.CreateObject("NativeManager");
        hidden.AddComponent<Receiver>(journal, "hidden");
        hidden.SetActive(false);
    }
    {
        GameObject& root = world.CreateObject("MainManager");
        // A child object, which shows that the lookup by name is not limited to roots. Both of its
        // enabled receivers get the message, in the order they were added.
        GameObject& manager = world.CreateObject("NativeManager", &root);
        manager.AddComponent<Bystander>();
        manager.AddComponent<Receiver>(journal, "ads");
        manager.AddComponent<Receiver>(journal, "ranking");
        manager.AddComponent<Receiver>(journal, "off").SetEnabled(false);
    }
    // Active and of the same name but created later, so it must get nothing: a message goes to one
    // object, not to all that share its name.
    world.CreateObject("NativeManager").AddComponent<Receiver>(journal, "later");
    world.CreateObject("PlatformBridgeManager").AddComponent<Receiver>(journal, "bridge");
    world.Frame(0.02);
    journal.clear();

    f.bridge.SendMessage("NativeManager", "ShowGDRP", "true");
    f.bridge.SendMessage("PlatformBridgeManager", "AndroidToAppADCallBackSuccess", "0");
    world.Frame(0.02);
    // Update lines are filtered out because just the deliveries matter here. This relies on no
    // message method starting with "Update".
    Journal messages;
    for (const auto& line : journal)
        if (line.find(".Update") == std::string::npos) messages.push_back(line);
    EXPECT_EQ(messages, (Journal{"ads.ShowGDRP(true)", "ranking.ShowGDRP(true)",
                                 "bridge.AndroidToAppADCallBackSuccess(0)"}));
}

TEST(NativeBridge, AMessageForNoActiveObjectIsDroppedWithAWarning) {
    BridgeFixture f;
    World world;
    world.AddSubsystem<engine::NativeMessagePump>(f.bridge);
    Journal journal;
    world.CreateObject("Bystander").AddComponent<Bystander>();
    LogCapture log;

    // Two different reasons for a drop: the first name matches no object, the second finds an
    // active one whose components cannot take messages.
    f.bridge.SendMessage("NativeManager", "OnLockUI");
    f.bridge.SendMessage("Bystander", "OnLockUI");
    world.Frame(0.02);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Native message NativeManager.OnLockUI dropped: no active object named 'NativeManager'"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "Native message Bystander.OnLockUI dropped: 'Bystander' has no enabled receiver"));

    // Dropped, not kept for later: an object that turns up afterwards does not get it.
    world.CreateObject("NativeManager").AddComponent<Receiver>(journal, "nm");
    world.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"nm.Update"}));
}
