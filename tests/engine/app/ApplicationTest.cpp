/*
 * Runs whole applications inside the test process and checks exit codes, output and the order of
 * callbacks. A run is set up with arguments, a bootstrap function and registered scenes, then Run
 * blocks until the frames are used up, Escape is pressed or the start fails. A Journal shared by
 * the callbacks records their order. Device settings are static and outlive an Application, so the
 * tests put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using engine::Application;
using engine::Device;
using Journal = std::vector<std::string>;

namespace {

// Sets environment variables for one test and puts the old values back.
class Env {
public:
    // A null value removes the variable, which is not the same as setting it to an empty text.
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Env() {
        for (auto& [name, value] : _saved) {
            // A variable that did not exist before is removed again rather than left behind empty.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void Remember(const char* name) {
        const char* old = std::getenv(name);
        // Copies the text at once, because the pointer from getenv may no longer be valid after
        // the next setenv or unsetenv.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

struct Counter : engine::Component {
    explicit Counter(Journal& journal) : journal(journal) {}
    void Update() override { ++updates; }
    void OnApplicationQuit() override { journal.push_back("quit"); }
    // Held by reference: the tests declare the journal before the Application, so it is destroyed
    // after it.
    Journal& journal;
    int updates = 0;
};

// Counts line ends, so a message without a final newline would count as 0 lines.
int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(Application, WithNoDisplayItPrintsOneLineAndExitsInsteadOfCrashing) {
    // Declared before the Application, so the variables are restored after it is gone.
    Env env;
    env.Set("SDL_VIDEODRIVER", "x11");  // a driver that needs a display
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    Application app({"--frames", "1"});
    testing::internal::CaptureStderr();
    int status = app.Run();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, Application::EXIT_NO_DISPLAY);
    EXPECT_EQ(CountLines(err), 1) << err;
    EXPECT_NE(err.find("huefall: no display found; run with --headless (e.g. huefall --headless"), std::string::npos) << err;

    // With a display that still fails, the line says what went wrong instead.
    EXPECT_EQ(Application::WindowFailureMessage("huefall", true, "bad visual"), "huefall: cannot open a window: bad visual");
    Device::SetScreenSize(1080, 1920);
}

TEST(Application, AHeadlessRunBootsLoadsTheFirstSceneRunsItsFramesAndSavesTheLastOne) {
    auto shot = std::filesystem::temp_directory_path() / "huefall-app-test" / "last.png";
    // Removes the picture of an earlier run; otherwise the exists check at the end could pass
    // without a new one.
    std::filesystem::remove(shot);
    Journal journal;
    Application app({"--headless", "--fast", "--frames", "5", "--screenshot", shot.string(), "--device-model",
                     "iPad8,1", "--language", "ja", "--screen", "180x320", "--tutorial", "off"});
    // Filled in by the scene function, which runs inside Run; it stays null if the scene is never
    // built.
    Counter* counter = nullptr;
    app.SetBootstrap([&](Application& a) {
        journal.push_back("bootstrap");
        EXPECT_NE(a.GetRenderer(), nullptr);
        EXPECT_EQ(a.Options().ExtraValue("--tutorial"), "off");
    });
    app.RegisterScene("First", 0, [&](engine::Scene& scene) {
        journal.push_back("scene");
        scene.CreateObject("Camera").AddComponent<engine::Camera>();
        counter = &scene.CreateObject("Counter").AddComponent<Counter>(journal);
    });
    app.SetFirstScene("First");
    EXPECT_EQ(app.Run(), Application::EXIT_OK);

    // Also proves that each callback ran just once.
    EXPECT_EQ(journal, (Journal{"bootstrap", "scene", "quit"}));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->updates, 5);
    // With --fast, five frames advance the clock by exactly 5/60 s, about 0.083 s, however long
    // they really took.
    EXPECT_DOUBLE_EQ(app.GetWorld().Time().unscaledTime, 5.0 / 60);
    EXPECT_EQ(Device::Model(), "iPad8,1");
    EXPECT_EQ(Device::Language(), engine::SystemLanguage::Japanese);
    EXPECT_EQ(Device::ScreenWidth(), 180);
    EXPECT_TRUE(std::filesystem::exists(shot));
    Device::SetScreenSize(1080, 1920);
    Device::SetModel("Desktop");
}

TEST(Application, EscapeEndsTheRunAndHelpOrBadFlagsNeverOpenAWindow) {
    Journal journal;
    Application app({"--headless", "--fast", "--frames", "100"});
    // Pressed during bootstrap, before any frame, so the run ends after frame 1 instead of frame
    // 100, still with a normal exit and a quit callback.
    app.SetBootstrap([](Application& a) { a.GetInput()->InjectKey(engine::Key::Escape, true); });
    app.RegisterScene("S", 0, [&](engine::Scene& scene) { scene.CreateObject("C").AddComponent<Counter>(journal); });
    app.SetFirstScene("S");
    EXPECT_EQ(app.Run(), Application::EXIT_OK);
    EXPECT_EQ(app.GetWorld().Time().frameCount, 1);
    EXPECT_EQ(journal, (Journal{"quit"}));

    Application help({"--help"});
    testing::internal::CaptureStdout();
    EXPECT_EQ(help.Run(), Application::EXIT_OK);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);
    // No renderer exists after Run, so the help text was printed without opening anything to draw
    // on.
    EXPECT_EQ(help.GetRenderer(), nullptr);

    Application bad({"--frames", "many"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(bad.Run(), Application::EXIT_USAGE);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--frames"), std::string::npos);
    Device::SetScreenSize(1080, 1920);
}
