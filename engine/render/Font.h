#pragma once
// The game's one type family (a CJK-capable sans face with a monospaced sibling) and text styles.
// The face file is found once: $HUEFALL_FONT, else a font shipped under Resources/Fonts, else the
// usual system locations of WenQuanYi Micro Hei, else whatever fontconfig names for Chinese text.
// Sizes are in pixels of the target (the em height). Main-thread only.
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"

namespace engine {

enum class FontFace {
    Regular,  // proportional
    Mono,     // monospaced digits and Latin (the collection's second face when it has one)
};

enum class TextAlign { Left, Center, Right };

// How a piece of text looks. Sizes are in the units of the space it is drawn in.
struct TextStyle {
    float size = 40;
    Color color = Color::White();
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // 0: no outline
    bool bold = false;
    FontFace face = FontFace::Regular;
    TextAlign align = TextAlign::Center;
    float maxWidth = 0;      // wrap lines longer than this; 0: only explicit "\n" breaks
    float lineSpacing = 1;   // multiple of the face's line height
    float minPixels = 0;     // never rasterise smaller than this many pixels
};

class Font {
public:
    // The face file in use; empty when none was found (text then draws nothing).
    static const std::string& Path();
    // Uses another file from now on (tests, a shipped font).
    static void SetPath(std::string path);
    static bool Available();

    // Width in pixels of one line of text at a pixel size.
    static float MeasureWidth(std::string_view text, int pixelSize, bool bold = false, FontFace face = FontFace::Regular);
    // Distance in pixels from one line to the next at a pixel size.
    static float LineHeight(int pixelSize, bool bold = false, FontFace face = FontFace::Regular);
    // Width and height in pixels of the block a style sets text into, wrapping included
    // (style.size is taken as pixels here).
    static Vec2 MeasureBlock(std::string_view text, const TextStyle& style);
};

}  // namespace engine
