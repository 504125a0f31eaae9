#pragma once
// The development tools' two hooks in the executable (flags in DevToolOptions.h):
//
//     app.SetBootstrap(...);           // whose last step calls StartDevTools(app)
//     if (!InstallDevTools(app)) return engine::Application::EXIT_USAGE;
//     return app.Run();
//
// Without development flags neither changes anything.
namespace engine {
class Application;
}

// Before Run: checks the development flags (each bad one is reported on stderr; then false) and
// chooses the first scene: the level's scene when one level is played by hand, none when the
// automatic player loads the levels itself, the usual one for the whole-game run.
bool InstallDevTools(engine::Application& app);

// At the end of the bootstrap, once the store and the permanent services exist: prepares the
// player's store for the level and adds the overlay, the level runner or the whole-game driver to
// the persistent scene. The automatic player does not sit through adverts: unless --ads says
// otherwise, the desktop adverts are confirmed at once.
void StartDevTools(engine::Application& app);
