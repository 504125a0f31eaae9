/*
 * Sorts each SDL event by type and hands it on as at most one call on Input, holding no state of
 * its own. Key events go through KeyFromSdl; mouse and finger positions first go through the
 * ViewMapping, whose InView test then drops presses that start outside the view. Input events that
 * are deliberately ignored still count as consumed.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

namespace engine {

// Letters, digits and function keys are mapped by offset, so their runs in Key must stay unbroken
// and in SDL's order: SDLK_c is SDLK_a + 2 and gives Key::A + 2, which is Key::C. Keys with no
// match become Unknown.
Key SdlInput::KeyFromSdl(int keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    switch (keycode) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

bool SdlInput::Translate(Input& input, const SDL_Event& event, const ViewMapping& mapping) {
    using Action = Input::PointerAction;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeated downs; only the first one is fed.
            if (event.key.repeat) return true;
            input.FeedKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // real fingers come as finger events
            Vec2 p = mapping.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            // Motion outside the view is still fed, with the flag telling Input so.
            input.FeedMouseMotion(p, mapping.InView(p));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            Vec2 p = mapping.WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            // A press on the bars is not a touch of the game.
            if (event.type == SDL_MOUSEBUTTONDOWN && !mapping.InView(p)) return true;
            // A release is fed even over the bars, so a press begun in the view still gets its
            // end.
            input.FeedMouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up, p);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            Vec2 window{event.tfinger.x * mapping.windowWidth, event.tfinger.y * mapping.windowHeight};
            // In a window 1080 wide, x = 0.25 becomes 270 before the mapping.
            Vec2 p = mapping.WindowToScreen(window);
            // Only the down is tested; a drag that leaves the view keeps sending its moves and its
            // up.
            if (event.type == SDL_FINGERDOWN && !mapping.InView(p)) return true;
            Action action = event.type == SDL_FINGERDOWN ? Action::Down
                            : event.type == SDL_FINGERUP ? Action::Up
                                                         : Action::Move;
            input.FeedFinger(action, static_cast<std::int64_t>(event.tfinger.fingerId), p);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
