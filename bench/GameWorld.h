#pragma once
// A world started the way the game's start-up starts it (renderer, input and UI as the application
// runner adds them, then the game's subsystems and permanent managers in the bootstrap's order, and
// every scene registered), headless, but driven frame by frame by the bench instead of a frame loop.
// The player's data goes to a store of the bench's own.
#include <chrono>
#include <string>

#include "engine/core/Subsystem.h"
#include "engine/core/World.h"

namespace engine {
class Input;
class Renderer;
}  // namespace engine

// Notes the time when the world reaches it in the drawing hooks; one is added just before the
// renderer and one just after, so the time between them is the renderer's.
class RenderMark : public engine::Subsystem {
public:
    void Render(engine::World&) override { at = std::chrono::steady_clock::now(); }
    std::chrono::steady_clock::time_point at;
};

class GameWorld {
public:
    GameWorld(const std::string& storePath, int width, int height);

    // A save file of its own in the bench's scratch folder: "<scratch>/<name>-<index>.json".
    static std::string ScratchStore(const std::string& scratchDir, const std::string& name, int index);

    bool Open() const { return _open; }
    // A fresh attempt at `level` in the level scene `scene`, and the main scene loaded to play it.
    void StartLevel(int level, const std::string& scene);
    engine::Input& Input() { return *_input; }
    // Real time the renderer took to draw the last frame, in milliseconds.
    double LastRenderMs() const {
        return std::chrono::duration<double, std::milli>(_afterRenderer->at - _beforeRenderer->at).count();
    }

    engine::World world;
    engine::Renderer* renderer = nullptr;

private:
    engine::Input* _input = nullptr;
    RenderMark* _beforeRenderer = nullptr;
    RenderMark* _afterRenderer = nullptr;
    bool _open = false;
};
