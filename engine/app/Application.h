#pragma once
// The application runner: reads the command line, sets the device values the game sees, opens
// the window (or the offscreen target), adds the renderer, input and UI event system to a world
// it owns, runs the game's bootstrap, loads the first scene and runs the frame loop.
//
//     engine::Application app(argc, argv);
//     app.RegisterScene("Splash", 0, BuildSplash);
//     app.SetFirstScene("Splash");
//     return app.Run();
//
// The loop runs real time at the world's target frame rate (vsync or sleeping), or with --fast
// fixed 1/60 s frames back to back. It ends after --frames N, when the window is closed, on
// Escape (unless turned off) or when the world asks to quit; the quit hooks run, and --screenshot
// writes the last frame. Minimising or sending the app to the background pauses the world.
// With no display and no --headless it prints one line saying how to run headless and returns
// EXIT_NO_DISPLAY; it never crashes for want of a screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/FrameTimes.h"
#include "engine/core/World.h"

namespace engine {

class Input;
class Renderer;

class Application {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_NO_DISPLAY = 1;  // also: the window or offscreen target failed
    static constexpr int EXIT_USAGE = 2;
    using Bootstrap = std::function<void(Application&)>;

    Application(int argc, char** argv);
    // Arguments without the program's name.
    explicit Application(std::vector<std::string> args, std::string program = "huefall");
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const AppOptions& Options() const { return _options; }
    // Arguments the engine did not recognise, in order, for the game to read.
    const std::vector<std::string>& ExtraArgs() const { return _options.extra; }
    const std::string& ProgramName() const { return _program; }

    World& GetWorld() { return *_world; }
    void RegisterScene(std::string name, int buildIndex, World::SceneBuilder builder);
    void SetFirstScene(std::string name) { _firstScene = std::move(name); }
    // Runs once the renderer, input and UI are up, before the first scene loads (the game's
    // start-up: permanent managers, painted sprites, extra subsystems).
    void SetBootstrap(Bootstrap bootstrap) { _bootstrap = std::move(bootstrap); }
    void SetEscapeQuits(bool quits) { _escapeQuits = quits; }

    // Null before Run has opened them.
    Renderer* GetRenderer() const { return _renderer; }
    Input* GetInput() const { return _input; }

    // Runs the game; returns the process's exit status.
    int Run();

    // Sets the allocator up as the game runs: images of a megabyte or more (a screen's art, a card's
    // copies) go back to the system when freed, as a phone's allocator does with blocks that
    // large. Run calls it; a bench that builds worlds without an Application calls it first.
    static void TuneAllocator();

    // --- the start-up decisions, on their own so they can be tested ---
    static bool HasDisplayEnvironment();
    // The one line printed when the window cannot be opened.
    static std::string WindowFailureMessage(const std::string& program, bool hasDisplay, const std::string& error);

private:
    void PumpEvents(bool& quit);
    void SetPaused(bool paused);

    std::string _program;
    AppOptions _options;
    FrameTimes _frameTimes;  // with --frame-times
    std::vector<std::string> _errors;
    std::unique_ptr<World> _world;
    std::string _firstScene;
    Bootstrap _bootstrap;
    bool _escapeQuits = true;
    bool _paused = false;
    bool _eventsInit = false;
    Renderer* _renderer = nullptr;
    Input* _input = nullptr;
};

}  // namespace engine
