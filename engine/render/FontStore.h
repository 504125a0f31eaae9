#pragma once
// Engine-private: the open SDL_ttf faces, one per (face, pixel size, bold, outline), opened on
// first use and kept for the process unless closed.
#include <SDL_ttf.h>

#include <cstddef>

#include "engine/render/Font.h"

namespace engine {

class FontStore {
public:
    // Null when no face file is available or it cannot be opened (logged once).
    static TTF_Font* Get(FontFace face, int pixelSize, bool bold, int outline = 0);
    static bool IsOpen(FontFace face, int pixelSize, bool bold, int outline = 0);
    // Closes one face; the next Get opens it again.
    static void Close(FontFace face, int pixelSize, bool bold, int outline = 0);
    // How many faces are open: a few, however many sizes text has been drawn at.
    static std::size_t OpenCount();
    // Forgets every open face (after the path changes).
    static void CloseAll();
};

}  // namespace engine
