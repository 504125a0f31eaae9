/*
 * Checks how a World replaces, stacks and searches its scenes. Register supplies two scenes as
 * build functions with a name and a build index; tests load them with LoadSceneNow, or with
 * LoadScene followed by a frame. Results are read from the active scene, the object searches, the
 * SceneLoaded event and, for unloading, the hooks a Recorder writes down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using engine::LoadSceneMode;
using engine::World;

namespace {

// Of the two registered scenes just Menu creates a Marker, so finding one by type tells whether
// Menu's objects are still there.
struct Marker : engine::Component {};
struct Other : engine::Component {};

void Register(World& world) {
    // The build indexes 9 and 3 differ from the order of registration, so a position in the list
    // cannot pass for an index.
    world.RegisterScene("Menu", 9, [](engine::Scene& s) { s.CreateObject("menu").AddComponent<Marker>(); });
    world.RegisterScene("Level", 3, [](engine::Scene& s) { s.CreateObject("level"); });
}

}  // namespace

TEST(Scenes, SingleLoadReplacesEverythingButPersistentObjectsAndAdditiveKeepsTheActiveScene) {
    World world;
    Register(world);
    std::vector<int> loaded;
    world.SceneLoaded.Add([&](engine::Scene& s, LoadSceneMode) { loaded.push_back(s.BuildIndex()); });
    world.LoadScene("Menu");
    auto& keeper = world.CreateObject("keeper");
    // Exempts keeper from the single load of Level further down, which removes menu and its
    // Marker.
    world.DontDestroyOnLoad(keeper);
    world.Frame(0.01);
    ASSERT_EQ(world.ActiveSceneName(), "Menu");

    world.LoadScene("Level", LoadSceneMode::Additive);
    world.Frame(0.01);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    EXPECT_NE(world.FindObject("level"), nullptr);
    EXPECT_NE(world.FindObjectOfType<Marker>(), nullptr);

    world.LoadScene("Level");
    world.Frame(0.01);
    EXPECT_EQ(world.ActiveSceneBuildIndex(), 3);
    EXPECT_EQ(world.FindObject("menu"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(world.FindObject("keeper"), nullptr);
    // Additive and single loads both raise the event, even for a scene already present: Menu gives
    // 9, then Level gives 3 twice.
    EXPECT_EQ(loaded, (std::vector<int>{9, 3, 3}));
}

// A search for one type keeps its answer while only objects without that type change: each step
// below says whether a search for Marker could find something else after it.
TEST(Scenes, ATypesFindableVersionMovesOnlyForChangesThatTouchOne) {
    World world;
    Register(world);
    world.LoadSceneNow("Level");
    engine::GameObject& holder = world.CreateObject("holder");
    engine::GameObject& inner = world.CreateObject("inner", &holder);
    Marker& marker = inner.AddComponent<Marker>();
    engine::GameObject& plain = world.CreateObject("plain");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    // The steps share state and must stay in this order: "second" has to exist before inner moves
    // under it, and destroying "second" then takes inner and its marker along. The last step
    // counts as a change because Menu builds a new Marker.
    const Step steps[] = {
        {"an object made", [&] { world.CreateObject("drop", &plain); }, false},
        {"another type added", [&] { plain.AddComponent<Other>(); }, false},
        {"an object without one deactivated", [&] { plain.SetActive(false); }, false},
        {"an object without one destroyed", [&] { world.Destroy(&plain); }, false},
        {"the holder's parent deactivated", [&] { holder.SetActive(false); }, true},
        {"the holder's parent activated", [&] { holder.SetActive(true); }, true},
        {"the marker disabled", [&] { marker.SetEnabled(false); }, true},
        {"a marker added", [&] { world.CreateObject("second").AddComponent<Marker>(); }, true},
        {"the holder moved under another", [&] { inner.SetParent(world.FindObject("second")); }, true},
        {"the holder's root destroyed", [&] { world.Destroy(world.FindObject("second")); }, true},
        {"a scene loaded", [&] { world.LoadSceneNow("Menu", LoadSceneMode::Additive); }, true},
    };
    for (const Step& step : steps) {
        // Both versions are read right before the step, as just the difference counts. The general
        // one must move at every step, even where Marker's own stays put, as when Other is added
        // to plain.
        std::uint64_t before = World::FindableVersionOf<Marker>(), any = World::FindableVersion();
        step.act();
        EXPECT_EQ(World::FindableVersionOf<Marker>() != before, step.moves) << step.what;
        EXPECT_NE(World::FindableVersion(), any) << step.what;
    }
}

TEST(Scenes, UnknownNameLogsAnErrorAndChangesNothing) {
    World world;
    Register(world);
    world.LoadSceneNow("Menu");
    // Captured after Menu has loaded, so the single line expected below can come from nothing but
    // the failed load.
    engine::LogCapture log;
    world.LoadScene("Nowhere");
    world.Frame(0.01);
    EXPECT_EQ(world.ActiveSceneName(), "Menu");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST(Scenes, UnloadingRunsDisableAndDestroyHooks) {
    std::vector<std::string> j;
    World world;
    world.RegisterScene("A", 0, [&](engine::Scene& s) { s.CreateObject("a").AddComponent<Recorder>(j); });
    // B has no build function, so loading it adds nothing of its own to the journal.
    world.RegisterScene("B", 1, nullptr);
    world.LoadSceneNow("A");
    world.Frame(0.01);
    j.clear();
    world.LoadSceneNow("B");
    // No frame runs after the load: LoadSceneNow has finished both hooks by the time it returns.
    EXPECT_EQ(j, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
}

TEST(Scenes, FindObjectOfTypeSkipsDisabledAndInactiveUnlessAsked) {
    World world;
    auto& a = world.CreateObject("a");
    auto& m = a.AddComponent<Marker>();
    m.SetEnabled(false);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Marker>(true), &m);
    // Enabled again so that the inactive object is the sole reason for the next miss.
    m.SetEnabled(true);
    a.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
}
