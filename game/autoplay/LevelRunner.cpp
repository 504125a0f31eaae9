/*
 * Plays a list of jobs one after another as a state machine that Update advances each frame.
 * BeginJob prepares the attempt and asks for the scene; once it has loaded, a LevelPlayer is
 * created and stepped until it finishes, and EndJob prints the result and moves on. _loading and
 * _player tell the phases apart: with neither set, the next job is due. Configure has to come
 * first, as Update does nothing without an output stream.
 */
#include "autoplay/LevelRunner.h"

#include <cstdio>
#include <ostream>

#include "autoplay/SoloLevel.h"
#include "core/GameController.h"
#include "core/Glass.h"
#include "core/Line.h"
#include "data/UserData.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "frame/SceneNavigator.h"

namespace {

std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

LevelOutcome Failure(std::string reason) {
    LevelOutcome outcome;
    outcome.reason = std::move(reason);
    return outcome;
}

std::string SettingOf(const GameController& c) {
    std::string text =
        "glass " + std::to_string(c.GlassIndex()) + ", line " + std::to_string(UserData::Line());
    // Null without a glass or a limit line; the area count is then left out.
    Line* line = c.GlassComp() ? c.GlassComp()->LimitLine : nullptr;
    if (c.IsCollectionStage()) {
        text += ", picture " + std::to_string(c.Data().Order);
        if (line) text += ", " + Count(line->AreaCount(), "line area", "line areas");
    } else {
        text += ", needs " + std::to_string(c.MinVollume()) + ", overflow from " +
                std::to_string(c.WaterThreshold);
    }
    return text;
}

// Notes are joined by semicolons, the failure reason first, as in "(time limit (filling); 2
// overflows)". A clear without overflows or retries gets no parentheses.
std::string FormatLine(const LevelRunner::Job& job, const LevelOutcome& o) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", o.seconds);
    std::string line = "level " + std::to_string(job.level) + " scene " + job.scene + ": " +
                       (o.cleared ? "cleared" : "failed") + " after " + Count(o.checks, "check", "checks") +
                       ", " + seconds + " s, " + std::to_string(o.drops) + " drops";
    std::vector<std::string> notes;
    if (!o.cleared) notes.push_back(o.reason);
    if (o.overflows > 0) notes.push_back(Count(o.overflows, "overflow", "overflows"));
    if (o.retries > 0) notes.push_back(Count(o.retries, "retry", "retries"));
    if (notes.empty()) return line;
    line += " (";
    for (std::size_t i = 0; i < notes.size(); ++i) line += (i ? "; " : "") + notes[i];
    return line + ")";
}

std::string FormatSummary(int cleared, int played) {
    return "autoplay: " + std::to_string(cleared) + "/" + std::to_string(played) + " levels cleared";
}

}  // namespace

std::vector<LevelRunner::Job> LevelRunner::JobsFor(const LevelRange& range, const std::string& scene) {
    std::vector<Job> jobs;
    for (int level = range.first; level <= range.last; ++level)
        jobs.push_back({level, scene.empty() ? SoloLevel::SceneOfLevel(level) : scene});
    return jobs;
}

void LevelRunner::Configure(std::vector<Job> jobs, LevelPlayer::Limits limits, long long seed,
                            std::ostream& out) {
    _jobs = std::move(jobs);
    _limits = limits;
    _seed = seed;
    _out = &out;
}

void LevelRunner::Update() {
    if (_done || !_out) return;
    if (_next >= _jobs.size()) {
        _done = true;
        *_out << FormatSummary(_cleared, static_cast<int>(_jobs.size())) << std::endl;
        GetWorld().RequestQuit();
        return;
    }
    if (!_player) {
        if (!_loading) return BeginJob();
        // A load happens at the start of the frame after it was asked for.
        if (Time().frameCount <= _loadRequestedAt) return;
        _loading = false;
        GameController* controller = GameController::Exists() ? GameController::Instance() : nullptr;
        // Finding the previous job's controller again means the load did not bring a new one, so
        // the job fails instead of playing the old scene.
        if (!controller || controller == _previous.Get())
            return EndJob(Failure("the scene has no level controller"));
        engine::Input* input = GetWorld().GetSubsystem<engine::Input>();
        if (!input) return EndJob(Failure("no input to play with"));
        _previous = controller;
        // Taken before the first step, so it describes the level as it was set up.
        _setting = SettingOf(*controller);
        _player = std::make_unique<LevelPlayer>(GetWorld(), *input, *controller, _limits);
    }
    _player->Step();
    if (_player->Finished()) EndJob(*_player->Outcome());
}

void LevelRunner::BeginJob() {
    const Job& job = _jobs[_next];
    SoloLevel::PrepareFreshAttempt(job.level, job.scene, _seed);
    // Seeded after the preparation, so random numbers drawn there do not shift the level's own
    // sequence.
    engine::Random::SetSeed(static_cast<unsigned>(_seed + job.level));
    if (SceneNavigator::Exists())
        SceneNavigator::Instance()->LoadScene(job.scene);
    else
        GetWorld().LoadScene(job.scene);
    _loading = true;
    _loadRequestedAt = Time().frameCount;
}

void LevelRunner::EndJob(const LevelOutcome& outcome) {
    LevelOutcome shown = outcome;
    // The setting is empty when the job failed before a controller was accepted.
    if (!outcome.cleared && !_setting.empty()) shown.reason += "; " + _setting;
    *_out << FormatLine(_jobs[_next], shown) << std::endl;
    if (outcome.cleared) ++_cleared;
    if (_player) _player->Stop();
    // outcome may refer to the player's own result, so it must not be read after this.
    _player.reset();
    // Otherwise a next job that fails to load would report this level's glass and line.
    _setting.clear();
    ++_next;
}

// Lifts the fingers so that no touch stays held once the updates stop.
void LevelRunner::OnDisable() {
    if (_player) _player->Stop();
}
