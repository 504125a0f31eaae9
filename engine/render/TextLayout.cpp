/*
 * Wraps UTF-8 text greedily into lines, with the width of a string supplied by the caller.
 * BreakLines cuts the text at newlines, and Pieces cuts a paragraph into runs that must stay
 * together, using Characters and Decode to look at code points. Pieces are then appended to the
 * current line until the next one would not fit. A piece too wide for an empty line is cut between
 * characters instead.
 */
#include "engine/render/TextLayout.h"

#include <cstdint>

namespace engine {
namespace {

// Expects a non-empty view from Characters, whose length selects the bit layout. The bytes E3 81
// 82 give 0x3000 | 0x40 | 0x02 = 0x3042. A stray byte arrives with length 1 and keeps its own
// value.
std::uint32_t Decode(std::string_view ch) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(ch[i])); };
    if (ch.size() == 1) return b(0);
    if (ch.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (ch.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
}

bool IsWide(std::uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoLineStart(std::uint32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．・：；？！ー）」』】〕〉》ゝゞぁぃぅぇぉっゃゅょァィゥェォッャュョ々～…！），．：；？]）}>.,!?:;%";
    return closing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool NoLineEnd(std::uint32_t c) {
    static constexpr std::u32string_view opening = U"（「『【〔〈《([{<";
    return opening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// One unbreakable piece: a word with its trailing spaces, or one wide character.
struct Piece {
    std::string_view text;
    std::string_view trimmed;  // without trailing spaces
};

std::vector<Piece> Pieces(std::string_view line) {
    std::vector<Piece> pieces;
    auto chars = TextLayout::Characters(line);
    std::size_t start = 0;  // byte offset of the current piece
    // The characters are views into line, so pointer distance is the byte offset. An index past
    // the last character means the end of the line.
    auto offset = [&](std::size_t i) {
        return i < chars.size() ? static_cast<std::size_t>(chars[i].data() - line.data()) : line.size();
    };
    auto close = [&](std::size_t endChar) {
        std::size_t end = offset(endChar);
        if (end <= start) return;
        std::string_view text = line.substr(start, end - start);
        std::string_view trimmed = text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
        pieces.push_back({text, trimmed});
        start = end;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        std::uint32_t c = Decode(chars[i]);
        std::uint32_t next = i + 1 < chars.size() ? Decode(chars[i + 1]) : 0;
        // A run of spaces stays with the word before it: "a  b" gives "a  " and "b".
        bool endOfSpaces = c == ' ' && next != ' ';
        bool breakAfterWide = (IsWide(c) || IsWide(next)) && next != ' ' && next != 0;
        if (next == 0) break;
        // 「あ」い becomes 「あ」 and い: the opening bracket may not end a line and the closing one may
        // not start it, which leaves one break.
        if (endOfSpaces || (breakAfterWide && !NoLineStart(next) && !NoLineEnd(c))) close(i + 1);
    }
    close(chars.size());
    return pieces;
}

}  // namespace

std::vector<std::string_view> TextLayout::Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is passed on byte by byte, which keeps substr
        // and Decode within bounds.
        if (i + len > text.size()) len = 1;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<std::string> TextLayout::BreakLines(std::string_view text, float maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    auto trimmedWidth = [&](const std::string& s) {
        std::size_t end = s.find_last_not_of(' ');
        return end == std::string::npos ? 0.0f : measure(std::string_view(s).substr(0, end + 1));
    };
    std::string line;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    };
    // The line holds one piece that is too wide on its own: cut it between characters.
    auto splitLong = [&] {
        std::string rest = std::move(line);
        line.clear();
        for (std::string_view ch : Characters(rest)) {
            // The first character is accepted whatever its width, so the split advances even when
            // maxWidth is narrower than one character.
            if (!line.empty() && ch != " " && measure(line + std::string(ch)) > maxWidth) flush();
            if (line.empty() && ch == " ") continue;
            line += ch;
        }
    };
    std::size_t begin = 0;
    while (true) {
        std::size_t nl = text.find('\n', begin);
        std::string_view paragraph = text.substr(begin, nl == std::string_view::npos ? std::string_view::npos : nl - begin);
        if (maxWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            for (const Piece& piece : Pieces(paragraph)) {
                // Trailing spaces don't count towards the width. At one unit per character and
                // maxWidth 5, "ab cde f" gives "ab" and "cde f", since "ab cde" would need 6.
                if (!line.empty() && trimmedWidth(line + std::string(piece.trimmed)) > maxWidth) flush();
                line += piece.text;
                if (trimmedWidth(line) > maxWidth) splitLong();
            }
            // Runs for an empty paragraph too, so "a\n\nb" gives three lines and an empty text
            // gives one.
            flush();
        }
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }
    return lines;
}

}  // namespace engine
