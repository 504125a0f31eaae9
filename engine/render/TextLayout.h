#pragma once
// Line breaking for labels. Latin text breaks at spaces; Chinese and Japanese text may break
// between any two characters, except that closing punctuation never starts a line and opening
// punctuation never ends one. A word wider than the line is split between characters. Explicit
// "\n" always breaks. Pure: the caller supplies how wide a piece of text is.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // Splits UTF-8 text into lines no wider than maxWidth (0 or less: only explicit breaks).
    // Spaces at a soft break are dropped.
    static std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const Measure& measure);

    // Splits UTF-8 text into code points (invalid bytes count as one character each).
    static std::vector<std::string_view> Characters(std::string_view text);
};

}  // namespace engine
