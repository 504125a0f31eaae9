// Figures 4, 5 and 6: the built game run as a child process, headless, each run with a save file of
// its own in the bench's scratch folder (so every start is a first start, like a fresh install).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Bench.h"
#include "ChildProcess.h"
#include "core/ReleaseButton.h"
#include "engine/render/Font.h"
#include "frame/Splash.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* SCREEN = "1080x1920";
// Lines the game writes that the bench watches for. The quit hooks save the player's data, which is
// the first thing after the last frame; loading the first game scene reports the analytics key of a
// game start. A first start plays the tutorial on the scene "Game", so that line comes every time.
constexpr const char* QUIT_LINE = "Save PlayerPrefs";
constexpr const char* GAME_SCENE_LINE = "T_GAME_START";
constexpr const char* AUTOPLAY_SUMMARY = "autoplay: ";

constexpr double INTERACTIVE_BUDGET_MS = 500;
constexpr double INTERACTIVE_GOAL_MS = 200;
constexpr double FIRST_FRAME_GOAL_MS = 200;
constexpr double PEAK_MEMORY_BUDGET_MB = 120;
constexpr double PEAK_MEMORY_GOAL_MB = 50;
constexpr double SIZE_BUDGET_MB = 30;
constexpr double SIZE_GOAL_MB = 8;
constexpr double FAST_GOAL = 30;  // simulated seconds per real second
constexpr const char* HEAVIEST_SCENE = "Game_4";
constexpr const char* MEMORY_LEVELS = "0-35";
constexpr const char* QUICK_MEMORY_LEVELS = "0-5";
constexpr const char* DRAWN_LEVEL = "3-3";
constexpr const char* DRAWN_SECONDS = "12";  // game seconds of the level drawn in real time
// Levels of the whole flow played in real time, with the screens between them (the stage clear,
// the roulette after the second, what the fourth unlocks): a session's memory has grown to within
// a few percent of where eighteen levels leave it.
constexpr const char* FLOW_LEVELS = "4";
constexpr const char* FLOW_SUMMARY = "flow: ";
// The roulette's prize is drawn at random, and a skin won brings its reveal (a turning glow, the
// skin's picture at large): the heavier outcome, in memory and in frames. This seed wins one.
constexpr const char* FLOW_SEED = "35";
constexpr const char* FRAME_TIMES = "frame times: ";
// All but the slowest 1 % of the flow's frames within a 60 Hz frame. A goal, not a budget: one
// real-time run of a minute, timed in absolute terms, moves with a shared machine's load.
constexpr double FLOW_FRAME_GOAL_MS = 1000.0 / 60;

int runCounter = 0;

std::string FreshStore(const BenchOptions& options) {
    return (fs::path(options.scratchDir) / ("prefs-" + std::to_string(++runCounter) + ".json")).string();
}

// An autoplay run makes progress when a level ends; the first level may take a while to play.
bool AutoplayProgress(const ChildLine& line) {
    return line.text.rfind("level ", 0) == 0 || line.text.find(AUTOPLAY_SUMMARY) != std::string::npos;
}
constexpr double AUTOPLAY_STALL_MS = 30000;
// A level of the flow, played in real time, is the level and every screen after it (the clear, a
// roulette or gem box with its simulated video): 15 s here, and twice that on a busy machine, which
// once stalled the figure at 30 s.
constexpr double FLOW_STALL_MS = 60000;

ChildRun GameRun(const BenchOptions& options, std::vector<std::string> extra) {
    ChildRun run;
    run.executable = options.gameExecutable;
    run.args = {"--headless", "--screen", SCREEN, "--store", FreshStore(options)};
    run.args.insert(run.args.end(), extra.begin(), extra.end());
    // No sound card needed: the headless game is silent, and SDL must not look for one.
    run.env = {{"SDL_AUDIODRIVER", "dummy"}};
    return run;
}

// Whether the game plays by itself: one short level must end with the autoplay's summary. A game
// without the automatic player takes the flags for someone else's and simply runs on.
std::string AutoplayMissing(const BenchOptions& options) {
    static std::string answer = [&] {
        ChildRun probe =
            GameRun(options, {"--fast", "--autoplay", "--autoplay-levels", "0-0", "--autoplay-seconds", "2"});
        probe.stopWhen = [](const ChildLine& line) {
            return line.text.find(AUTOPLAY_SUMMARY) != std::string::npos;
        };
        probe.timeoutMs = 15000;
        ChildResult result = RunChild(probe);
        return result.stopped ? std::string() : "the game has no automatic player (--autoplay ignored)";
    }();
    return answer;
}

std::string LastLines(const ChildResult& result, int count);

// One line of the automatic player per level:
//   "level 12 scene Game_4: cleared after 1 check, 14.2 s, 118 drops (2 overflows)"
struct LevelLine {
    double seconds = 0;
    int drops = 0;       // in the glass at the end
    std::string reason;  // what stands in parentheses, if anything
};

std::vector<LevelLine> LevelLines(const ChildResult& result) {
    std::vector<LevelLine> out;
    for (const ChildLine& line : result.lines) {
        if (line.text.rfind("level ", 0) != 0) continue;
        std::size_t unit = line.text.find(" s, ");
        std::size_t comma = unit == std::string::npos ? unit : line.text.rfind(", ", unit);
        if (comma == std::string::npos) continue;
        LevelLine level;
        level.seconds = std::atof(line.text.c_str() + comma + 2);
        level.drops = std::atoi(line.text.c_str() + unit + 4);
        std::size_t open = line.text.find(" (", unit);
        if (open != std::string::npos) level.reason = line.text.substr(open + 2, line.text.size() - open - 3);
        out.push_back(level);
    }
    return out;
}

// Empty when the levels were played; otherwise why not.
std::string NotPlayed(const ChildResult& result, const std::vector<LevelLine>& levels) {
    if (!result.exited || result.status != 0 || !result.Find(AUTOPLAY_SUMMARY))
        return "the autoplay run did not finish: " +
               (result.error.empty() ? LastLines(result, 2) : result.error);
    // A level that poured nothing into its glass was not played (its scene could not be played yet);
    // its time and memory would say nothing of the game.
    if (levels.empty()) return "no level was played";
    for (const LevelLine& level : levels)
        if (level.drops <= 0) return "a level poured nothing (" + level.reason + ")";
    return {};
}

std::string LastLines(const ChildResult& result, int count) {
    std::string out;
    int start = std::max(0, static_cast<int>(result.lines.size()) - count);
    for (int i = start; i < static_cast<int>(result.lines.size()); ++i)
        out += (out.empty() ? "" : " | ") + result.lines[i].text;
    return out;
}

bool HaveGame(Report& report, const BenchOptions& options, const char* figure, double target,
              const char* unit, TargetKind kind) {
    if (!options.gameExecutable.empty() && fs::exists(options.gameExecutable)) return true;
    report.Missing(figure, target, unit, kind, "no game executable (build app/huefall or pass --game)");
    return false;
}

double Megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

std::uintmax_t FolderBytes(const fs::path& folder) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    return total;
}

// The shared libraries this process maps (it links the same game library as the executable) that a
// phone has no copy of and the game would carry: SDL2 and its image, font and sound parts with what
// they load, and Box2D. The C and C++ runtimes are left out.
double BundledLibraryBytes() {
    static const char* const NAMES[] = {"libSDL2", "libbox2d",   "libfreetype",   "libharfbuzz",
                                        "libpng",  "libogg",     "libvorbis",     "libjpeg",
                                        "libwebp", "libtiff",    "libFLAC",       "libmpg123",
                                        "libopus", "libmodplug", "libfluidsynth", "libgraphite2"};
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
        std::size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        std::string path = line.substr(slash);
        std::string base = fs::path(path).filename().string();
        for (const char* name : NAMES)
            if (base.rfind(name, 0) == 0) files.insert(path);
    }
    double total = 0;
    std::error_code ec;
    for (const std::string& file : files) total += static_cast<double>(fs::file_size(file, ec));
    return total;
}

}  // namespace

void StartupFigures(Report& report, const BenchOptions& options) {
    if (!HaveGame(report, options, "startup.interactive", INTERACTIVE_BUDGET_MS, "ms", TargetKind::Budget))
        return;
    const int runs = options.quick ? 3 : 5;
    std::vector<double> firstFrame, firstExit, gameScene;
    std::string problem;
    for (int i = 0; i < runs; ++i) {
        // To the first drawn frame: one frame, then the quit hooks say they are saving.
        ChildResult one = RunChild(GameRun(options, {"--frames", "1"}));
        if (!one.exited || one.status != 0) {
            problem = "the one-frame run failed: " + (one.error.empty() ? LastLines(one, 3) : one.error);
            break;
        }
        const ChildLine* quit = one.Find(QUIT_LINE);
        firstFrame.push_back(quit ? quit->ms : one.endMs);
        firstExit.push_back(one.endMs);

        // To the level behind the ready screen: real-time frames until the game scene is loaded.
        ChildRun toGame = GameRun(options, {"--frames", "600"});
        toGame.stopWhen = [](const ChildLine& line) {
            return line.text.find(GAME_SCENE_LINE) != std::string::npos;
        };
        toGame.timeoutMs = 20000;
        ChildResult game = RunChild(toGame);
        if (!game.stopped) {
            problem = "no game scene was loaded within 600 frames: " + LastLines(game, 3);
            break;
        }
        gameScene.push_back(game.stopMs);
    }
    if (!problem.empty()) {
        report.Missing("startup.interactive", INTERACTIVE_BUDGET_MS, "ms", TargetKind::Budget, problem);
        return;
    }
    // The ready screen answers a touch once the level's release buttons accept touches, a fixed
    // delay after the level starts; the splash screen before it waits a fixed time too.
    const double touchDelayMs = 1000.0 * ReleaseButton::TOUCH_DELAY;
    const double splashMs = 1000.0 * Splash::WAIT_SECONDS;
    double interactive = Median(gameScene) + touchDelayMs;
    double work = interactive - splashMs - touchDelayMs;

    Figure first =
        MakeFigure("startup.first-frame", Median(firstFrame), FIRST_FRAME_GOAL_MS, "ms", TargetKind::Goal);
    report.Add(first);
    Figure total =
        MakeFigure("startup.interactive", interactive, INTERACTIVE_BUDGET_MS, "ms", TargetKind::Fixed);
    total.note =
        "includes the splash's fixed wait and the buttons' touch delay, which the game's design sets";
    report.Add(total);
    Figure own = MakeFigure("startup.interactive less fixed waits", work, INTERACTIVE_BUDGET_MS, "ms",
                            TargetKind::Budget);
    report.Add(own);
    Figure ownGoal =
        MakeFigure("startup.interactive less fixed waits", work, INTERACTIVE_GOAL_MS, "ms", TargetKind::Goal);
    report.Add(ownGoal);
    char line[256];
    std::snprintf(
        line, sizeof line,
        "startup: %d runs, medians: first frame done %.0f ms (process gone %.0f ms); game scene loaded"
        " %.0f ms; fixed waits: splash %.0f ms, touch delay %.0f ms",
        runs, Median(firstFrame), Median(firstExit), Median(gameScene), splashMs, touchDelayMs);
    report.Detail(line);
}

namespace {

struct FlowRun {
    double peakMb = 0;   // 0 when it could not be run
    std::string text;    // the peak and the flow's summary, or why it was not measured
    std::string frames;  // the game's spread of frame times, when it gave one
    double p99Ms = -1;
};

// The 99th percentile out of the game's "frame times: ..." line; -1 when it is not one.
double NinetyNinth(const std::string& line) {
    double ms = -1;
    if (std::sscanf(line.c_str(),
                    "frame times: %*u frames, median %*f ms, 95th percentile %*f ms, 99th %lf ms", &ms) != 1)
        return -1;
    return ms;
}

// The whole flow (menus, levels, the screens between them) played in real time with every frame
// drawn: its peak memory, what the autoplay runs above never draw, and how long its frames took.
FlowRun PlayFlow(const BenchOptions& options) {
    ChildRun flow = GameRun(options, {"--levels", FLOW_LEVELS, "--seed", FLOW_SEED, "--frame-times"});
    flow.timeoutMs = 240000;
    flow.progress = [](const ChildLine& line) { return line.text.rfind("flow", 0) == 0; };
    flow.stallMs = FLOW_STALL_MS;
    ChildResult result = RunChild(flow);
    FlowRun run;
    if (!result.exited || result.status != 0 || !result.Find(FLOW_SUMMARY)) {
        run.text = "not measured: the flow did not finish: " +
                   (result.error.empty() ? LastLines(result, 2) : result.error);
        return run;
    }
    run.peakMb = result.peakResidentKb / 1024.0;
    run.text =
        std::to_string(static_cast<int>(run.peakMb + 0.5)) + " MB (" + result.Find(FLOW_SUMMARY)->text + ")";
    if (const ChildLine* frames = result.Find(FRAME_TIMES)) {
        run.frames = frames->text;
        run.p99Ms = NinetyNinth(frames->text);
    }
    return run;
}

// Every screen of the flow, not only the heaviest moment of a level: the reward screens draw the
// most (a turning glow, a card over the level, confetti).
void FlowFrameFigures(Report& report, const FlowRun& flow) {
    const char* name = "frame.flow 99th percentile";
    if (flow.p99Ms < 0) {
        report.Missing(name, FLOW_FRAME_GOAL_MS, "ms", TargetKind::Goal,
                       flow.peakMb > 0 ? "the game gave no frame times" : flow.text);
        return;
    }
    Figure goal = MakeFigure(name, flow.p99Ms, FLOW_FRAME_GOAL_MS, "ms", TargetKind::Goal);
    goal.note = "the flow's screens in real time";
    report.Add(goal);
    report.Detail("flow frames at " + std::string(SCREEN) + ", " + FLOW_LEVELS +
                  " levels: " + flow.frames.substr(std::string("frame times: ").size()));
}

}  // namespace

void FootprintFigures(Report& report, const BenchOptions& options) {
    if (!HaveGame(report, options, "footprint.size", SIZE_BUDGET_MB, "MB", TargetKind::Budget)) return;

    // What ships: the executable, the data assets and, when it is not among them, the font the game
    // draws its text with (a phone has no such font to lend it).
    std::error_code ec;
    double exe = static_cast<double>(fs::file_size(options.gameExecutable, ec));
    double resources = static_cast<double>(FolderBytes(options.resourceDir));
    double font = 0;
    std::string fontPath = engine::Font::Path();
    if (!fontPath.empty() && fontPath.rfind(options.resourceDir, 0) != 0)
        font = static_cast<double>(fs::file_size(fontPath, ec));
    double size = Megabytes(exe + resources + font);
    report.Add(MakeFigure("footprint.size", size, SIZE_BUDGET_MB, "MB", TargetKind::Budget));
    report.Add(MakeFigure("footprint.size", size, SIZE_GOAL_MB, "MB", TargetKind::Goal));
    char line[320];
    std::snprintf(
        line, sizeof line,
        "size: executable %.2f MB, resources %.2f MB, font from outside the resources %.2f MB; not counted:"
        " the shared libraries a phone build would have to carry (SDL2 and its parts, Box2D, FreeType,"
        " HarfBuzz, PNG, Ogg/Vorbis) %.2f MB",
        Megabytes(exe), Megabytes(resources), Megabytes(font), Megabytes(BundledLibraryBytes()));
    report.Detail(line);

    if (std::string why = AutoplayMissing(options); !why.empty()) {
        report.Missing("footprint.peak-memory", PEAK_MEMORY_BUDGET_MB, "MB", TargetKind::Budget, why);
        return;
    }
    const char* levels = options.quick ? QUICK_MEMORY_LEVELS : MEMORY_LEVELS;
    ChildRun run = GameRun(options, {"--fast", "--autoplay", "--autoplay-levels", levels});
    run.timeoutMs = 300000;
    run.progress = AutoplayProgress;
    run.stallMs = AUTOPLAY_STALL_MS;
    ChildResult result = RunChild(run);
    const ChildLine* summary = result.Find(AUTOPLAY_SUMMARY);
    if (std::string why = NotPlayed(result, LevelLines(result)); !why.empty()) {
        report.Missing("footprint.peak-memory", PEAK_MEMORY_BUDGET_MB, "MB", TargetKind::Budget, why);
        return;
    }
    double fastPeak = result.peakResidentKb / 1024.0;

    // Fast runs draw no frame but the last, so one level of the heaviest scene is also played in real
    // time, every frame drawn by the software renderer, for what drawing adds.
    ChildRun drawn = GameRun(options, {"--autoplay", "--scene", HEAVIEST_SCENE, "--autoplay-levels",
                                       DRAWN_LEVEL, "--autoplay-seconds", DRAWN_SECONDS});
    drawn.timeoutMs = 60000;
    drawn.progress = AutoplayProgress;
    drawn.stallMs = AUTOPLAY_STALL_MS;
    ChildResult drawnResult = RunChild(drawn);
    std::string drawnProblem = NotPlayed(drawnResult, LevelLines(drawnResult));
    double drawnPeak = drawnProblem.empty() ? drawnResult.peakResidentKb / 1024.0 : 0;

    FlowRun flow = PlayFlow(options);
    const double flowPeak = flow.peakMb;
    const std::string& flowText = flow.text;

    double peak = std::max({fastPeak, drawnPeak, flowPeak});
    Figure budget =
        MakeFigure("footprint.peak-memory", peak, PEAK_MEMORY_BUDGET_MB, "MB", TargetKind::Budget);
    budget.note = peak == flowPeak    ? "the flow's screens drawn in real time"
                  : peak == drawnPeak ? "one level drawn in real time"
                                      : std::string("autoplay of levels ") + levels;
    report.Add(budget);
    report.Add(MakeFigure("footprint.peak-memory", peak, PEAK_MEMORY_GOAL_MB, "MB", TargetKind::Goal));
    std::string drawnText = drawnProblem.empty() ? std::to_string(static_cast<int>(drawnPeak + 0.5)) + " MB"
                                                 : "not measured: " + drawnProblem;
    char memoryLine[400];
    std::snprintf(memoryLine, sizeof memoryLine,
                  "memory: levels %s fast (%s) %.1f MB in %.0f s; level %s of %s drawn in real time %s;"
                  " %s levels of the flow with their screens drawn in real time %s",
                  levels, summary->text.c_str(), fastPeak, result.endMs / 1000, DRAWN_LEVEL, HEAVIEST_SCENE,
                  drawnText.c_str(), FLOW_LEVELS, flowText.c_str());
    report.Detail(memoryLine);
    FlowFrameFigures(report, flow);
}

void FastModeFigures(Report& report, const BenchOptions& options) {
    if (!HaveGame(report, options, "fast.throughput", FAST_GOAL, "x", TargetKind::Goal)) return;
    if (std::string why = AutoplayMissing(options); !why.empty()) {
        report.Missing("fast.throughput", FAST_GOAL, "x", TargetKind::Goal, why);
        return;
    }
    // A few levels forced into the heaviest scene, each a fresh attempt.
    const char* levels = options.quick ? "3-4" : "3-8";
    ChildRun run =
        GameRun(options, {"--fast", "--autoplay", "--scene", HEAVIEST_SCENE, "--autoplay-levels", levels});
    run.timeoutMs = 120000;
    run.progress = AutoplayProgress;
    run.stallMs = AUTOPLAY_STALL_MS;
    ChildResult result = RunChild(run);
    std::vector<LevelLine> levelLines = LevelLines(result);
    if (std::string why = NotPlayed(result, levelLines); !why.empty()) {
        report.Missing("fast.throughput", FAST_GOAL, "x", TargetKind::Goal, why);
        return;
    }
    double simulated = 0;
    for (const LevelLine& level : levelLines) simulated += level.seconds;
    const ChildLine* summary = result.Find(AUTOPLAY_SUMMARY);
    double real = summary->ms / 1000.0;
    Figure f = MakeFigure("fast.throughput " + std::string(HEAVIEST_SCENE), simulated / real, FAST_GOAL, "x",
                          TargetKind::Goal);
    f.atLeast = true;
    // The player's per-level times leave out each level's load and touch delay, and the real time
    // includes the process's start: the figure errs low.
    f.note = "simulated s per real s";
    report.Add(f);
    char line[200];
    std::snprintf(line, sizeof line, "fast mode: levels %s in %s, %.1f simulated s in %.1f real s (%s)",
                  levels, HEAVIEST_SCENE, simulated, real, summary->text.c_str());
    report.Detail(line);
}

}  // namespace bench
