#include "engine/app/Application.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayer.h"

namespace engine {
namespace {

constexpr double FAST_FRAME = 1.0 / 60.0;

std::vector<std::string> Collect(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

std::string BaseName(const char* path) {
    if (!path || !*path) return "huefall";
    return std::filesystem::path(path).filename().string();
}

bool NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Pages of the heap that a scene's objects and art held, freed when it unloaded, go back to the
// system. glibc keeps free pages below the heap's top, and what levels of different shapes leave
// behind adds up over a session.
void ReturnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);  // under a millisecond, once a level
#endif
}

}  // namespace

Application::Application(int argc, char** argv)
    : Application(Collect(argc, argv), BaseName(argc > 0 ? argv[0] : nullptr)) {}

Application::Application(std::vector<std::string> args, std::string program)
    : _program(std::move(program)), _world(std::make_unique<World>()) {
    ParsedArguments parsed = ParseArguments(args);
    _options = std::move(parsed.options);
    _errors = std::move(parsed.errors);
}

Application::~Application() {
    // The world's subsystems (the renderer among them) go before SDL's event system.
    _world.reset();
    if (_eventsInit) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Application::RegisterScene(std::string name, int buildIndex, World::SceneBuilder builder) {
    _world->RegisterScene(std::move(name), buildIndex, std::move(builder));
}

void Application::TuneAllocator() {
#if defined(__GLIBC__)
    // glibc raises its threshold for mapping a block of its own after the first such block is
    // freed, keeps later images in its heap, and so holds pages the game no longer uses for the
    // rest of the session. Fixed, large blocks always go back. Not lower: smaller blocks (a
    // solver's arrays, a label's surface) come and go often, and each mapping costs a system call
    // and the first touch of every page.
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

bool Application::HasDisplayEnvironment() { return NonEmptyEnv("DISPLAY") || NonEmptyEnv("WAYLAND_DISPLAY"); }

std::string Application::WindowFailureMessage(const std::string& program, bool hasDisplay, const std::string& error) {
    if (!hasDisplay)
        return program + ": no display found; run with --headless (e.g. " + program +
               " --headless --frames 120 --screenshot out.png)";
    return program + ": cannot open a window: " + (error.empty() ? "unknown error" : error);
}

int Application::Run() {
    TuneAllocator();
    // 1. The command line.
    if (!_errors.empty()) {
        for (const auto& e : _errors) std::cerr << _program << ": " << e << "\n";
        std::cerr << "run " << _program << " --help for the options\n";
        return EXIT_USAGE;
    }
    if (_options.help) {
        std::cout << UsageText(_program);
        return EXIT_OK;
    }

    // 2. What the game will see of the device.
    if (!_options.deviceModel.empty()) Device::SetModel(_options.deviceModel);
    if (!_options.language.empty()) Device::SetLanguage(Device::ParseLanguage(_options.language));
    Device::SetScreenSize(_options.screenWidth, _options.screenHeight);
    if (_options.seed) Random::SetSeed(static_cast<unsigned>(*_options.seed));

    // 3. Events, then the window or the offscreen target. Without a display SDL may still find a
    // console driver and run with no visible window; say so instead, unless a driver was chosen.
    if (!_options.headless && !HasDisplayEnvironment() && !NonEmptyEnv("SDL_VIDEODRIVER")) {
        std::cerr << WindowFailureMessage(_program, false, "") << "\n";
        return EXIT_NO_DISPLAY;
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) _eventsInit = true;
    RendererOptions ro;
    ro.width = _options.screenWidth;
    ro.height = _options.screenHeight;
    ro.headless = _options.headless;
    ro.vsync = !_options.fast;
    _input = &_world->AddSubsystem<Input>();
    _world->AddSubsystem<UIEventSystem>();
    _renderer = &_world->AddSubsystem<Renderer>(ro);
    if (!_renderer->IsOpen()) {
        if (_options.headless)
            std::cerr << _program << ": cannot draw offscreen: " << _renderer->OpenError() << "\n";
        else
            std::cerr << WindowFailureMessage(_program, HasDisplayEnvironment(), _renderer->OpenError()) << "\n";
        return EXIT_NO_DISPLAY;
    }
    // Fast headless runs draw only the frames that are captured.
    if (_options.headless && _options.fast) _renderer->SetDrawing(false);
    UILayer::Install(*_renderer, *_world);

    // 4. The game's start-up and its first scene.
    _world->SetTargetFrameRate(60);
    _world->SceneLoaded.Add([](Scene&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single) ReturnFreedPages();
    });
    if (_bootstrap) _bootstrap(*this);
    if (!_firstScene.empty()) _world->LoadSceneNow(_firstScene);

    // 5. The frame loop.
    int frame = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        bool quit = false;
        PumpEvents(quit);
        if (quit) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double delta = _options.fast ? FAST_FRAME : static_cast<double>(now - last) / frequency;
        last = now;
        _world->Frame(delta);
        if (_options.frameTimes)
            _frameTimes.Add(static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000 / frequency);
        ++frame;
        // Escape (the Android back button too) is read like any key, so injected presses count.
        bool escape = _escapeQuits && _input->GetKeyDown(Key::Escape);
        if ((_options.frames > 0 && frame >= _options.frames) || _world->QuitRequested() || escape) break;
        if (!_options.fast) {
            // Sleep off what is left of the frame (vsync usually has already).
            int fps = std::max(_world->Time().targetFrameRate, 1);
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            double left = 1.0 / fps - spent;
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
        }
    }

    // 6. The last frame's picture, then the quit hooks.
    if (_options.frameTimes) std::cout << _frameTimes.Summary() << std::endl;
    int status = EXIT_OK;
    if (!_options.screenshot.empty() && !_renderer->SaveScreenshot(*_world, _options.screenshot)) status = EXIT_NO_DISPLAY;
    _world->Quit();
    return status;
}

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    if (paused) _input->CancelAll();
    _world->Pause(paused);
}

void Application::PumpEvents(bool& quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        _renderer->RefreshView();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _input->CancelAll();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        quit = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                SdlInput::Translate(*_input, e, _renderer->Mapping());
                break;
        }
    }
}

}  // namespace engine
