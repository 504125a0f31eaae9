#pragma once
// Engine-private: turns SDL's keyboard, mouse and finger events into Input's feed calls, with
// window points mapped onto the game view. Used by the application's event pump.
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

union SDL_Event;

namespace engine {

class SdlInput {
public:
    // Returns true when the event was an input event (consumed).
    static bool Translate(Input& input, const SDL_Event& event, const ViewMapping& mapping);
    static Key KeyFromSdl(int keycode);
};

}  // namespace engine
