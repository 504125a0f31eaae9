/*
 * Runs the built save tool as a child process and checks its output, its exit status and what it
 * leaves in the store. The SaveTool fixture holds a store path in a temporary folder and passes it
 * with --store, while RunTool does the fork, the exec and the reading of both pipes. Tests that
 * need prepared data save it through PreferenceStore before starting the tool; others open the
 * same file afterwards. Expected collection texts come from the fixtures through MonoBase64.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "data/PlayerPrefsUtility.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TestStore.h"
#include "tests/game/data/MonoFixtures.h"

namespace {

struct ToolRun {
    // Stays -1 when no pipe could be made, and is set to -1 when the child did not exit normally,
    // so it cannot be mistaken for an exit code.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built huefall-save with the given arguments and extra environment, collecting its
// output and exit status.
ToolRun RunTool(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        // Set after the fork, so the variables reach the tool without changing the test process.
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        // execv wants a null-terminated array of non-const pointers. They point into args, which
        // outlives the call.
        std::vector<char*> argv = {const_cast<char*>(HUEFALL_SAVE_TOOL)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(HUEFALL_SAVE_TOOL, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output
        // inherited from the test process.
        _exit(127);
    }
    // The parent must drop its own write ends, or the pipes would never report end of file after
    // the child exits.
    close(outPipe[1]);
    close(errPipe[1]);
    ToolRun run;
    // Both pipes are watched together: reading one to its end first could hang if the child blocks
    // on the other, full one.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            // A hang-up is read like data, because bytes may still be waiting; the pipe is closed
            // only when read returns no more.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                // poll ignores negative descriptors, so the finished pipe drops out while the
                // other is still read.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SaveTool : public testing::Test {
protected:
    ToolRun Run(std::vector<std::string> args) {
        // The option goes in front because the tool stops looking for options at the first
        // argument without "--".
        args.insert(args.begin(), {"--store", _path});
        return RunTool(args);
    }

    // Must be declared before _path, whose initializer uses it.
    testsupport::TempFolder _folder;
    std::string _path = _folder.File("prefs.json");
};

// Searches lists before dictionaries; an unknown name gives an empty text.
std::string MonoBase64(const std::string& name) {
    for (const auto& c : monofixtures::Load().lists)
        if (c.name == name) return c.base64;
    for (const auto& c : monofixtures::Load().dicts)
        if (c.name == name) return c.base64;
    return "";
}

}  // namespace

TEST_F(SaveTool, EveryKindOfValueGoesInAndComesOut) {
    const struct {
        const char* set;
        const char* get;
        std::string value;
        std::string printed;
    } cases[] = {
        {"set-int", "get-int", "-2147483648", "-2147483648"},
        {"set-float", "get-float", "0.1", "0.1"},
        {"set-text", "get-text", "颜色 と \"water\"", "颜色 と \"water\""},
        {"set-list", "get-list", R"(["Game", "水滴", ""])", R"(["Game","水滴",""])"},
        {"set-dict", "get-dict", R"({"9": 1, "ステージ": -5, "1": 2147483647})",
         R"({"9":1,"ステージ":-5,"1":2147483647})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Each case has its own key, named after its get command; the checks after the loop reuse
        // the integer's.
        ToolRun set = Run({c.set, "KEY_" + std::string(c.get), c.value});
        EXPECT_EQ(set.status, 0) << set.err;
        ToolRun get = Run({c.get, "KEY_" + std::string(c.get)});
        EXPECT_EQ(get.status, 0) << get.err;
        EXPECT_EQ(get.out, c.printed + "\n");
    }
    EXPECT_EQ(Run({"has", "KEY_get-int"}).out, "true\n");
    EXPECT_EQ(Run({"delete", "KEY_get-int"}).status, 0);
    ToolRun has = Run({"has", "KEY_get-int"});
    EXPECT_EQ(has.status, 1);
    EXPECT_EQ(has.out, "false\n");
}

TEST_F(SaveTool, WritesCollectionsAsTheGameStoresThem) {
    ASSERT_EQ(
        Run({"set-list", "RANDOM_LEVEL", R"(["Game","Game_2","Game","Load","Game_4","Game_3"])"}).status, 0);
    ASSERT_EQ(Run({"set-dict", "HIGH_SCORE_KEY", R"({"1":120})"}).status, 0);
    engine::PreferenceStore store(_path);
    EXPECT_EQ(store.GetString("RANDOM_LEVEL"), MonoBase64("scene group"));
    EXPECT_EQ(store.GetString("HIGH_SCORE_KEY"), MonoBase64("high score"));
}

TEST_F(SaveTool, DumpShowsEveryKeyWithItsTypeAndDecodesCollections) {
    {
        // The block saves and closes the store before the tool opens the same file.
        engine::PreferenceStore store(_path);
        store.SetInt("LEVEL_COUNT", 12);
        store.SetFloat("VOLUME", 0.5f);
        store.SetString("IS_MUTE_KEY", "IS_MUTE_KEY");
        store.SetString("RANDOM_LEVEL", MonoBase64("scene group after a clear"));
        store.SetString("HIGH_SCORE_KEY", MonoBase64("japanese keys"));
        store.SetString("MULTI_LINE", "a\nb");
        store.Save();
    }
    ToolRun dump = Run({"dump"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    // Keys come out in the order they were set, and the line break in the last text is escaped,
    // which keeps one line per key.
    EXPECT_EQ(dump.out,
              "LEVEL_COUNT\tint\t12\n"
              "VOLUME\tfloat\t0.5\n"
              "IS_MUTE_KEY\ttext\t\"IS_MUTE_KEY\"\n"
              "RANDOM_LEVEL\tlist\t[\"Game_2\",\"Game\",\"Load\",\"Game_4\",\"Game_3\"]\n"
              "HIGH_SCORE_KEY\tdict\t{\"ステージ\":10,\"こんにちは世界\":-3,\"中文\":7}\n"
              "MULTI_LINE\ttext\t\"a\\nb\"\n");
}

TEST_F(SaveTool, ExitStatusTellsWhatWentWrong) {
    {
        engine::PreferenceStore store(_path);
        store.SetString("TEXT", "not a list");
        store.SetInt("NUMBER", 3);
        store.Save();
    }
    // Status 1 means an absent key, 2 a bad command line or value, 3 a value of another type or
    // one that does not decode. 2147483648 is one above the 32-bit maximum, and 4294967296 is
    // 2^32, which would become 0 if merely cut to 32 bits.
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"get-int", "MISSING"}, 1},
        {{"get-list", "MISSING"}, 1},
        {{"delete", "MISSING"}, 1},
        {{"get-list", "TEXT"}, 3},
        {{"get-dict", "TEXT"}, 3},
        {{"get-list", "NUMBER"}, 3},
        {{"get-int", "TEXT"}, 3},
        {{"get-text", "NUMBER"}, 3},
        {{"set-int", "K", "12x"}, 2},
        {{"set-int", "K", "2147483648"}, 2},
        {{"set-float", "K", "fast"}, 2},
        {{"set-list", "K", "[1, 2]"}, 2},
        {{"set-list", "K", "{\"a\": 1}"}, 2},
        {{"set-list", "K", "[\"unclosed\""}, 2},
        {{"set-dict", "K", "{\"a\": \"x\"}"}, 2},
        {{"set-dict", "K", "{\"a\": 4294967296}"}, 2},
        {{"set-dict", "K", "{\"a\": 1.5}"}, 2},
        {{"get-int"}, 2},
        {{"explode", "K"}, 2},
        {{"dump", "extra"}, 2},
    };
    for (const auto& c : cases) {
        ToolRun run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_FALSE(run.err.empty()) << c.args[0];
    }
    // Called without the fixture's Run, which would put a valid --store in front.
    EXPECT_EQ(RunTool({}).status, 2);
    EXPECT_EQ(RunTool({"--colour", "dump"}).status, 2);
    // Nothing above wrote a key.
    EXPECT_EQ(engine::PreferenceStore(_path).Entries().size(), 2u);
}

TEST_F(SaveTool, WithoutAStoreOptionItUsesTheGamesStore) {
    // The variable replaces, for the child alone, the store path that the test main sets.
    ToolRun set = RunTool({"set-int", "LEVEL_COUNT", "5"}, {{"HUEFALL_STORE", _path}});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(engine::PreferenceStore(_path).GetInt("LEVEL_COUNT"), 5);
}
