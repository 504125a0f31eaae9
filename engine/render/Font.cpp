/*
 * Finds one font file, keeps a small set of SDL_ttf faces opened from it and measures text with
 * them. The measuring methods ask FontStore::Get for a face; it resolves the path, starts SDL_ttf
 * if needed, then reuses or opens the face. Everything shares one FontState without locking, so
 * calls must stay on one thread. A returned face pointer holds only until Close, CloseAll, SetPath
 * or a later Get that makes room closes that face, so fetch it again rather than keep it.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/render/FontStore.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Where distributions put the family; checked before asking fontconfig, which starts a process.
constexpr const char* KNOWN_PATHS[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/local/share/fonts/wqy-microhei.ttc",
};

// The format prints the path without a newline, so the output can be tested as a file name
// directly. Output that names no regular file gives an empty string.
std::string AskFontconfig() {
    FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei:lang=zh-cn' 2>/dev/null", "r");
    if (!pipe) return {};
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return std::filesystem::is_regular_file(out) ? out : std::string();
}

std::string Locate() {
    // The override is taken without checking that the file exists; a wrong path shows up as an
    // open error in Get.
    if (const char* env = std::getenv("HUEFALL_FONT"); env && *env) return env;
    if (auto shipped = Resources::Find("Fonts/Huefall", {".ttc", ".ttf", ".otf"})) return *shipped;
    for (const char* path : KNOWN_PATHS)
        if (std::filesystem::is_regular_file(path)) return path;
    return AskFontconfig();
}

// A face of the game's family holds about half a megabyte once it has rendered something, and text
// that grows or shrinks meets many sizes; beyond this many, the face used longest ago is closed.
// Text is kept rendered, so a face is opened again only for text not seen for a while.
constexpr std::size_t OPEN_FACE_LIMIT = 8;

struct OpenFace {
    TTF_Font* font = nullptr;
    // A value of FontState::uses, not a time: the smallest one marks the face to close first.
    long lastUsed = 0;
};

struct FontState {
    ~FontState() {
        // Process exit: close the faces so leak checkers see them freed.
        for (auto& [key, face] : open) TTF_CloseFont(face.font);
        // Faces have to be closed before SDL_ttf shuts down, so this follows the loop.
        if (TTF_WasInit()) TTF_Quit();
    }
    bool located = false;
    std::string path;
    // Keeps text drawn every frame from repeating the same error; SetPath resets it.
    bool failureLogged = false;
    long uses = 0;
    std::map<std::tuple<int, int, bool, int>, OpenFace> open;
};

FontState& State() {
    static FontState state;
    return state;
}

// Clamps the size just as Get does, so IsOpen and Close called with size 0 find the face that Get
// opened at size 1.
std::tuple<int, int, bool, int> FaceKey(FontFace face, int pixelSize, bool bold, int outline) {
    return {static_cast<int>(face), std::clamp(pixelSize, 1, 1024), bold, outline};
}

const std::string& CurrentPath() {
    FontState& s = State();
    // An empty result is remembered too, so the search, which may start a process, and its warning
    // happen at most once.
    if (!s.located) {
        s.path = Locate();
        s.located = true;
        if (s.path.empty()) Log::Warning("No font found for text; set HUEFALL_FONT to a .ttf or .ttc file");
    }
    return s.path;
}

// Scans the whole map for the smallest lastUsed, which is cheap with so few faces.
void CloseLeastRecent() {
    auto& open = State().open;
    auto oldest = std::min_element(open.begin(), open.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest == open.end()) return;
    TTF_CloseFont(oldest->second.font);
    open.erase(oldest);
}

}  // namespace

// ---------------------------------------------------------------- store

TTF_Font* FontStore::Get(FontFace face, int pixelSize, bool bold, int outline) {
    FontState& s = State();
    const std::string& path = CurrentPath();
    if (path.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = FaceKey(face, pixelSize, bold, outline);
    if (auto it = s.open.find(key); it != s.open.end()) {
        it->second.lastUsed = ++s.uses;
        return it->second.font;
    }
    // Reached only once there is a path to open, so SDL_ttf is not started when no font was found.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!s.failureLogged) Log::Error(std::string("Text is unavailable: ") + TTF_GetError());
        s.failureLogged = true;
        return nullptr;
    }
    long index = face == FontFace::Mono ? 1 : 0;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
    if (!font && index != 0) font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);  // single-face file
    if (!font) {
        if (!s.failureLogged) Log::Error("Cannot open font " + path + ": " + TTF_GetError());
        s.failureLogged = true;
        return nullptr;
    }
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Making room after the open succeeded means a failed open costs no cached face, and doing it
    // before the insert means the new face cannot be the one closed.
    if (s.open.size() >= OPEN_FACE_LIMIT) CloseLeastRecent();
    s.open[key] = {font, ++s.uses};
    return font;
}

bool FontStore::IsOpen(FontFace face, int pixelSize, bool bold, int outline) {
    return State().open.count(FaceKey(face, pixelSize, bold, outline)) > 0;
}

void FontStore::Close(FontFace face, int pixelSize, bool bold, int outline) {
    auto& open = State().open;
    if (auto it = open.find(FaceKey(face, pixelSize, bold, outline)); it != open.end()) {
        TTF_CloseFont(it->second.font);
        open.erase(it);
    }
}

std::size_t FontStore::OpenCount() {
    return State().open.size();
}

void FontStore::CloseAll() {
    for (auto& [key, face] : State().open) TTF_CloseFont(face.font);
    State().open.clear();
}

// ---------------------------------------------------------------- public

const std::string& Font::Path() { return CurrentPath(); }

void Font::SetPath(std::string path) {
    // Keys do not include the path, so faces of the old file would otherwise still be returned for
    // the new one.
    FontStore::CloseAll();
    FontState& s = State();
    s.path = std::move(path);
    // Stops CurrentPath from searching and overwriting this path, even when it is empty.
    s.located = true;
    s.failureLogged = false;
}

// Really opens the 16-pixel face, so it counts as a use and may push out another face.
bool Font::Available() { return FontStore::Get(FontFace::Regular, 16, false) != nullptr; }

float Font::MeasureWidth(std::string_view text, int pixelSize, bool bold, FontFace face) {
    if (text.empty()) return 0;
    TTF_Font* font = FontStore::Get(face, pixelSize, bold);
    // Without a face, a character is taken as 0.55 em wide, so layout still gets plausible sizes:
    // 10 characters at 20 pixels give 110.
    if (!font) return 0.55f * pixelSize * static_cast<float>(TextLayout::Characters(text).size());
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string s(text);
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float Font::LineHeight(int pixelSize, bool bold, FontFace face) {
    TTF_Font* font = FontStore::Get(face, pixelSize, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * pixelSize;
}

// Wraps and measures with the same rounded pixel size, so the width matches the line breaks.
Vec2 Font::MeasureBlock(std::string_view text, const TextStyle& style) {
    int px = std::max(1, static_cast<int>(std::lround(style.size)));
    auto measure = [&](std::string_view s) { return MeasureWidth(s, px, style.bold, style.face); };
    auto lines = TextLayout::BreakLines(text, style.maxWidth, measure);
    float width = 0;
    for (const auto& line : lines) width = std::max(width, measure(line));
    float lineHeight = LineHeight(px, style.bold, style.face);
    // The first line counts in full and spacing scales only the later ones: three lines of 20
    // pixels at spacing 1.5 give 20 * (1 + 2 * 1.5) = 80.
    float height = lines.empty() ? 0 : lineHeight * (1 + (lines.size() - 1) * style.lineSpacing);
    // The outline adds to both sides of the block: a width of 2.4 rounds to 2 and adds 4 pixels
    // each way.
    float outline = 2 * std::round(style.outlineWidth);
    return {width + outline, height + outline};
}

}  // namespace engine
